/*
 * Reaches shell/menu.h only through the included header, not directly.
 */
#include "plain/reaches_up.h"
int breaksRow() { return reachesUp(); }
