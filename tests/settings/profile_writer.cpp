// A writer of the settings file run as a process of its own by the tests.
//   profile_writer plain <file> <section> <first> <count>
//     writes K<i>=V<i> for i = first .. first + count - 1, each until it succeeds, and
//     prints i after each write has returned
//   profile_writer settings <file> <section> <first> <count>
//     the same through writeSetting with its retry loop; exits 1 on a reported failure

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/settings.h"
#include "game/notices.h"
#include "platform/clock.h"
#include "platform/profile/profile.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: profile_writer plain|settings file section first count\n");
        return 2;
    }
    const bool plain = std::strcmp(argv[1], "plain") == 0;
    const std::string file = argv[2];
    const std::string section = argv[3];
    const long first = std::atol(argv[4]);
    const long count = std::atol(argv[5]);

    vomakl::Rand15 rand;
    rand.seed(vomakl::clock::tickCount());
    vomakl::RecordingNotices notices;
    vomakl::Settings settings(file, rand, notices);
    settings.setPlayerName(section);
    for (long i = first; i < first + count; ++i) {
        const std::string key = "K" + std::to_string(i);
        const std::string value = "V" + std::to_string(i);
        if (plain) {
            while (!vomakl::profile::writeString(file, section, key, value)) {
                vomakl::clock::sleepMs(1);
            }
        } else if (!settings.writeSetting(key, value)) {
            return 1;
        }
        std::printf("%ld\n", i);
        std::fflush(stdout);
    }
    return notices.cautions.empty() ? 0 : 1;
}
