// A program's own file in the library's folder, naming a folder the row leaves out.
#include "top/top.h"
int main() { return 0; }
