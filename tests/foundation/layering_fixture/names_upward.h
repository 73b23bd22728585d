#pragma once
// Plain rules that reach up into the application shell.
#include "game/state.h"
#include "app/ui/menu.h"
