// A helper for the tests that need real processes around one slot file.
//
//   presence_churn churn FOLDER ROUNDS SEED ID   join and leave ROUNDS times at random moments
//   presence_churn hold FOLDER                   join, lock slot 3, say "ready", wait forever
//   presence_churn probe FOLDER                  slot 3 can be locked at once and this
//                                                process, as the only one left, removes the file
//
// In churn mode two processes (ID 0 and 1) keep a small ledger of where each of them is
// (out, joining, present, leaving), and each checks at every step what the other's state
// implies: nobody ever loses the file while present, a file nobody holds is never left
// behind, and a file somebody holds is never created anew.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "platform/files/presence.h"
#include "platform/files/shared_file.h"

using namespace vomakl::files;

namespace {

enum State : std::uint32_t { OUT = 0, JOINING = 1, PRESENT = 2, LEAVING = 3 };

struct Mark {
    std::uint32_t state = OUT;
    std::uint32_t gen = 0;
    bool operator==(const Mark&) const = default;
};

class Ledger {
  public:
    explicit Ledger(const std::string& path)
        : file_(openFile(path, Access::ReadWrite, true, nullptr)) {}
    void set(int id, Mark m) {
        lock(id, LockKind::Exclusive);
        file_.writeAt(8 * id, &m, sizeof m);
        file_.unlock(8 * id, 8);
    }
    Mark get(int id) {
        Mark m;
        lock(id, LockKind::Shared);
        file_.readAt(8 * id, &m, sizeof m);  // a missing record reads as out
        file_.unlock(8 * id, 8);
        return m;
    }
    bool ok() const { return file_.isOpen(); }

  private:
    void lock(int id, LockKind kind) {
        while (file_.lock(8 * id, 8, kind) != LockResult::Locked) {
            std::this_thread::yield();
        }
    }
    SharedFile file_;
};

int fail(int id, int round, const char* what) {
    std::fprintf(stderr, "presence_churn %d, round %d: %s\n", id, round, what);
    return 1;
}

int churn(const std::string& folder, int rounds, unsigned seed, int me) {
    const std::string path = joinPath(folder, "S_GAME.INF");
    Ledger ledger(joinPath(folder, "LEDGER"));
    if (!ledger.ok()) {
        return fail(me, 0, "no ledger");
    }
    const int other = 1 - me;
    std::mt19937 rng(seed);
    const auto nap = [&] {
        const int us = static_cast<int>(rng() % 1500);
        if (us > 700) {
            std::this_thread::sleep_for(std::chrono::microseconds(us - 700));
        }
    };
    const PresenceFile::Sleep sleep = [](int ms) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    };
    int created = 0;
    int removed = 0;
    std::uint32_t gen = 0;
    for (int round = 1; round <= rounds; ++round) {
        ledger.set(me, {JOINING, ++gen});
        PresenceFile p;
        const Mark before = ledger.get(other);
        if (!p.open(path, nullptr, sleep)) {
            return fail(me, round, "cannot open");
        }
        const Mark after = ledger.get(other);
        if (before == after && before.state == OUT && !p.created()) {
            return fail(me, round, "the file was left behind with nobody present");
        }
        if (before == after && before.state == PRESENT && p.created()) {
            return fail(me, round, "created a file although the other was present");
        }
        created += p.created() ? 1 : 0;
        ledger.set(me, {PRESENT, gen});
        for (int k = 0; k < 2; ++k) {
            nap();
            if (!p.file().stillNamedByPath()) {
                return fail(me, round, "the file was removed under a present player");
            }
        }
        ledger.set(me, {LEAVING, gen});
        const Mark b2 = ledger.get(other);
        const bool gone = p.leave(sleep);
        const Mark a2 = ledger.get(other);
        if (b2 == a2 && b2.state == PRESENT && gone) {
            return fail(me, round, "removed the file while the other was present");
        }
        if (b2 == a2 && b2.state == OUT && !gone) {
            return fail(me, round, "kept the file although nobody else was there");
        }
        removed += gone ? 1 : 0;
        ledger.set(me, {OUT, gen});
        nap();
    }
    std::printf("player %d: %d rounds, created %d, removed %d\n", me, rounds, created, removed);
    return 0;
}

int hold(const std::string& folder) {
    PresenceFile p;
    if (!p.open(joinPath(folder, "S_GAME.INF"), nullptr, {}) ||
        p.file().lock(12, 4, LockKind::Exclusive) != LockResult::Locked) {
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

int probe(const std::string& folder) {
    PresenceFile p;
    if (!p.open(joinPath(folder, "S_GAME.INF"), nullptr, {})) {
        return fail(0, 0, "cannot open");
    }
    if (p.created()) {
        return fail(0, 0, "the holder's file is gone");
    }
    if (p.file().lock(12, 4, LockKind::Exclusive) != LockResult::Locked) {
        return fail(0, 0, "the killed holder's slot lock is still there");
    }
    if (!p.leave({})) {
        return fail(0, 0, "the killed holder still counts as present");
    }
    std::printf("released\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "churn" && argc == 6) {
        return churn(argv[2], std::atoi(argv[3]), static_cast<unsigned>(std::atoi(argv[4])),
                     std::atoi(argv[5]) == 0 ? 0 : 1);
    }
    if (mode == "hold" && argc == 3) {
        return hold(argv[2]);
    }
    if (mode == "probe" && argc == 3) {
        return probe(argv[2]);
    }
    std::fprintf(
        stderr, "usage: presence_churn churn FOLDER ROUNDS SEED ID | hold FOLDER | probe FOLDER\n");
    return 2;
}
