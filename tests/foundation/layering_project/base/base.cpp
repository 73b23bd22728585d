/*
 * Defines base(), whose 1 comes back through helper() and reachesUp().
 */
#include "base/base.h"
int base() { return 1; }
