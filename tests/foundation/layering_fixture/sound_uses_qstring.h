#pragma once
// The desktop sound reaching for the toolkit's string.
#include <QString>
#include "sound/wave_player.h"
