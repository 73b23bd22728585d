/*
 * Gives top() its single definition, which returns the constant 3.
 */
#include "top/top.h"
int top() { return 3; }
