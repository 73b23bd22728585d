/*
 * Returns base()'s 1 through helper(), staying within plain and base.
 */
#include "plain/helper.h"
int keepsRow() { return helper(); }
