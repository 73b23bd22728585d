#pragma once
// The login name of the user who runs the program, in place of the name of the user logged on
// to the network that the game greets by default.

#include <optional>
#include <string>

namespace vomakl::user {

// The name the system's user database gives the real user id; if it has none, the name of
// the login session. Bytes as the system keeps them (UTF-8 on any current system); nullopt
// when neither is known or the name is empty.
std::optional<std::string> loginName();

}  // namespace vomakl::user
