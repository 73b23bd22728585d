#pragma once
// A screen part of net/ on the shared conventions and the plain subsystems below it.
#include <string>
#include "net/ui/values/balloon_values.h"
#include "game/state.h"
#include "net/ui/values/entry_values.h"
#include "platform/ui/window.h"
#include "screen/ui/placement.h"
