#pragma once
// The main window's texts of a round (CP932): its caption and the fire button's label.

#include <string>

namespace vomakl {

std::string roundCaption(int round);    // "VomakL【%3d回戦】"
std::string fireButtonText(int round);  // "第%2dラウンド開戦"

}  // namespace vomakl
