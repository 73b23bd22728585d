// A folder the row leaves out, named in angle brackets.
#include <top/top.h>
int namesTop() { return top(); }
