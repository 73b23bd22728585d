#pragma once
// Not listed in the library's sources, and including the operating system.
#include <unistd.h>
