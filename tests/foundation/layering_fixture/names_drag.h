#pragma once
// The rules reaching into the ship handling above them.
#include "game/state.h"
#include "board/drag.h"
