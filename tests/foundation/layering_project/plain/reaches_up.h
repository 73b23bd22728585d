#pragma once
// Not listed in the library's sources, and naming a folder its row leaves out.
#include "base/base.h"
#include "top/top.h"
inline int reachesUp() { return base(); }
