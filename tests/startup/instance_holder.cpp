// Takes the session's one-instance guard, prints what it found ("held", "other" or
// "unavailable") and keeps the guard until its standard input ends.

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/instance/instance.h"

int main() {
    using vomakl::instance::InstanceGuard;
    const InstanceGuard guard = InstanceGuard::acquire();
    switch (guard.state()) {
        case InstanceGuard::State::Held:
            std::puts("held");
            break;
        case InstanceGuard::State::OtherInstance:
            std::puts("other");
            break;
        case InstanceGuard::State::Unavailable:
            std::puts("unavailable");
            break;
    }
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
