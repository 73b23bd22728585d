#pragma once
// A screen part of net/ that reaches into the screen part of game/.
#include <string>
#include "net/ui/values/entry_values.h"
#include "game/ui/rule_dialog.h"
