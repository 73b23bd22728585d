#pragma once
// Board code that names the match steps of net/ in angle brackets.
#include <net/match.h>
#include <vector>
