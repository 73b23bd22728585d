// vomakl-robot: a headless second player for a shared-folder match.

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/clock/clock.h"
#include "platform/text/text.h"
#include "tools/robot/options.h"
#include "tools/robot/robot_player.h"

namespace {

using namespace vomakl;

// Reports go to standard error, in the terminal's UTF-8; the robot never waits on a box.
class StderrNotices : public Notices {
  public:
    void showCaution(std::string_view cp932) override { print(cp932); }
    void showFileError(std::string_view cp932) override { print(cp932); }

  private:
    static void print(std::string_view cp932) {
        std::fprintf(stderr, "vomakl-robot: %s\n", text::toUtf8(cp932).c_str());
    }
};

// Milliseconds that do not wrap within a run.
struct Clock {
    std::uint32_t last = clock::tickCount();
    std::uint64_t now = 0;
    std::uint64_t read() {
        const std::uint32_t t = clock::tickCount();
        now += static_cast<std::uint32_t>(t - last);
        last = t;
        return now;
    }
};

// --hold: true once the file exists; false when the timeout passed first.
bool waitForFile(const std::string& path, std::optional<int> timeoutS) {
    Clock clock;
    std::error_code ec;
    while (!std::filesystem::exists(path, ec)) {
        if (timeoutS && clock.read() > static_cast<std::uint64_t>(*timeoutS) * 1000u) {
            return false;
        }
        clock::sleepMs(1);
    }
    return true;
}

int play(const RobotOptions& o) {
    StderrNotices notices;
    // A registered message holds at most 254 bytes.
    const std::string say = o.say ? text::cutBytes(text::toCp932(*o.say), 254) : std::string();
    RobotPlayer robot({o.folder, o.seed, o.testMode, o.strong, o.lateReaderMs}, notices,
                      [](int ms) { clock::sleepMs(ms); });
    robot.sayOnce(say);
    switch (robot.join()) {
        case JoinOutcome::Joined:
            break;
        case JoinOutcome::Unfit: {
            const RuleSet& r = robot.rules();
            std::fprintf(stderr,
                         "vomakl-robot: refusing the rules of %s/S_USER.INF: %d battleship(s), "
                         "%d cruiser(s) and %d destroyer(s) do not fit together on a %dx%d "
                         "board\n",
                         o.folder.c_str(), r.shipCount[0], r.shipCount[1], r.shipCount[2],
                         r.boardSize, r.boardSize);
            return ROBOT_EXIT_NO_MATCH;
        }
        case JoinOutcome::Full:
            std::fprintf(stderr, "vomakl-robot: two players are in %s already\n", o.folder.c_str());
            return ROBOT_EXIT_NO_MATCH;
        case JoinOutcome::Unusable:
            std::fprintf(stderr, "vomakl-robot: cannot use the slot file in %s\n",
                         o.folder.c_str());
            return ROBOT_EXIT_NO_MATCH;
    }
    if (o.hold && !waitForFile(*o.hold, o.timeoutS)) {
        std::fprintf(stderr, "vomakl-robot: %s did not appear within %d seconds\n", o.hold->c_str(),
                     *o.timeoutS);
        robot.leave();
        return ROBOT_EXIT_TIMEOUT;
    }
    Clock clock;
    robot.placeFleet(clock.read());
    // Ticks on fixed deadlines, so that the time a tick takes never delays the next one.
    // The first comes at a random point of the first period: two robots started together
    // would otherwise tick at the same moment, and a flag set just after the peer's look
    // waits a whole period instead of half of one on average.
    const auto period = static_cast<std::uint64_t>(o.pollMs);
    std::random_device entropy;
    std::uint64_t next = clock.read() + entropy() % period;
    std::size_t printed = 0;
    for (;;) {
        std::uint64_t now = clock.read();
        if (now < next) {
            clock::sleepMs(static_cast<int>(next - now));
            now = clock.read();
        }
        next += period;
        if (next <= now) {
            next = now + period;  // fell behind (suspended): no burst of ticks
        }
        robot.tick(now);
        for (; printed < robot.messages().size(); ++printed) {
            std::printf("message: %s\n", text::toUtf8(robot.messages()[printed]).c_str());
            std::fflush(stdout);
        }
        if (robot.decided()) {
            std::printf("%s\n", robot.resultLine().c_str());
            std::fflush(stdout);
            robot.leave();
            return ROBOT_EXIT_PLAYED;
        }
        if (o.timeoutS &&
            now - robot.lastProgressMs() > static_cast<std::uint64_t>(*o.timeoutS) * 1000u) {
            std::fprintf(stderr, "vomakl-robot: no progress from the peer for %d seconds\n",
                         *o.timeoutS);
            robot.leave();
            return ROBOT_EXIT_TIMEOUT;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const RobotArgs parsed = parseRobotArgs(args);
    if (!parsed.ok) {
        std::fprintf(stderr, "vomakl-robot: %s\n\n%s", parsed.error.c_str(), robotUsage());
        return ROBOT_EXIT_NO_MATCH;
    }
    if (parsed.options.help) {
        std::fputs(robotUsage(), stdout);
        return ROBOT_EXIT_PLAYED;
    }
    return play(parsed.options);
}
