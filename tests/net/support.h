#pragma once
// Shared pieces of the net tests: a temporary folder, a sleep that only counts, and two
// players over one folder.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "game/notices.h"
#include "net/match.h"
#include "net/match_flow.h"
#include "net/poll.h"
#include "net/session.h"
#include "tests/support/recording_notices.h"

namespace vomakl::nettest {

class TempFolder {
  public:
    TempFolder() {
        std::random_device rd;
        for (;;) {
            path_ = std::filesystem::temp_directory_path() /
                    ("vomakl-net-" + std::to_string(rd()) + std::to_string(rd()));
            if (std::filesystem::create_directory(path_)) {
                break;
            }
        }
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string str() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    bool has(const std::string& name) const { return std::filesystem::exists(path_ / name); }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(path_)) {
            out.push_back(e.path().filename().string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

  private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Records the pauses the slot and exchange retries ask for, without sleeping.
struct CountingSleep {
    int calls = 0;
    long totalMs = 0;
    std::function<void(int)> onSleep;  // runs at every pause, after counting it

    SleepFn fn() {
        return [this](int ms) {
            ++calls;
            totalMs += ms;
            if (onSleep) {
                onSleep(calls);
            }
        };
    }
};

// One player: its notices, its pause counter, its clock (which only the test moves) and its
// session over the folder.
struct Player {
    explicit Player(const std::string& folder, std::uint32_t seed = 7)
        : session(folder, notices, sleep.fn(), seed) {
        session.tickCount = [this] { return nowMs; };
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    RecordingNotices notices;
    CountingSleep sleep;
    NetSession session;
    std::uint32_t nowMs = 0;
};

// The main window as the poll sees it, keeping count of what the tests look at: the peer's
// volleys posted, and the texts of the messages shown (when text points to messageText).
struct CountingScreen : NetScreen {
    void postPeerVolley() override { ++peerVolleys; }
    void postFleetWaitNotice() override {}
    void postVolleyWaitNotice() override {}
    void hideBalloon() override {}
    void showReceivedMessage(const ReceivedMessage&) override {
        if (text != nullptr) {
            texts.push_back(*text);
        }
    }
    bool balloonShowsMessage() const override { return false; }
    int peerVolleys = 0;
    const std::string* text = nullptr;
    std::vector<std::string> texts;
};

// The main window as a match sees it, quiet: the host of a match flow in a test.
struct QuietHost : MatchHost {
    void postPeerVolley() override {}
    void postFleetWaitNotice() override {}
    void postVolleyWaitNotice() override {}
    void hideBalloon() override {}
    void showReceivedMessage(const ReceivedMessage&) override {}
    bool balloonShowsMessage() const override { return false; }
};

// Opens the folder's slot file for both and lets them enter: SENTE first, then GOTE.
inline bool joinBoth(Player& sente, Player& gote) {
    for (Player* p : {&sente, &gote}) {
        if (!openSlotFile(p->session) || enterMatch(p->session).result != 1) {
            return false;
        }
    }
    return sente.session.ownRole == SENTE && gote.session.ownRole == GOTE;
}

}  // namespace vomakl::nettest
