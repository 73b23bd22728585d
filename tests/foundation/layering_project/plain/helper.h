#pragma once
// Not listed in the library's sources, and keeping to its row.
#include "base/base.h"
inline int helper() { return base(); }
