#pragma once
#include <queue>
#include <string>
#include "game/state.h"
