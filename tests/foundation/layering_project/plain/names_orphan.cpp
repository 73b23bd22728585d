/*
 * Names loose/orphan.h directly and returns its inline function's 2.
 */
#include "loose/orphan.h"
int namesOrphan() { return orphan(); }
