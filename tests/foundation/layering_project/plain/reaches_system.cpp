/*
 * Gets unistd.h through system_helper.h and uses nothing from it.
 */
#include "plain/system_helper.h"
int reachesSystem() { return 0; }
