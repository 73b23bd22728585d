#pragma once
// Where the program itself lies. The program folder and the paths of its files follow from
// this (app/paths.h).

#include <string>

namespace vomakl::paths {

// The full path of the running executable, from /proc/self/exe; empty if it cannot be had.
// An executable replaced or deleted while running still gives the path it was started as.
std::string executablePath();

}  // namespace vomakl::paths
