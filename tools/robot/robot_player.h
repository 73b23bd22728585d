#pragma once
// A headless player for a shared-folder match: it joins the folder's slot file as the game
// does, places its fleet with the computer's placement, fires every round with the
// computer's targeting applied to its own shots, takes (and never answers) chat messages,
// and leaves the folder as the game does when its window closes. Time comes from the
// caller, so tests can drive two of them in one process.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/table.h"
#include "game/computer/player_side.h"
#include "game/computer/strong_targeting.h"
#include "game/notices.h"
#include "game/round.h"
#include "game/state.h"
#include "net/match_flow.h"
#include "net/poll.h"
#include "net/session.h"

namespace vomakl {

struct RobotSettings {
    std::string folder;
    std::optional<std::uint32_t> seed;  // the generator's seed; unset: the tick count
    bool testMode = false;              // the unseeded generator and the test script
    bool strong = false;                // the stronger computer's targeting
    // Set: the peer's volleys are read as the other player's program reads them, the flag
    // marked taken before the file is opened, this many milliseconds later, and the robot
    // does not show itself in the slot file as a player of this game.
    std::optional<int> lateReaderMs = std::nullopt;
};

// Unfit: no layout puts every ship of the rules on the board, so the robot would send ships
// beyond it.
enum class JoinOutcome { Joined, Full, Unusable, Unfit };

// Whether some layout puts every ship of these rules wholly on the board, none overlapping.
bool fleetFits(const RuleSet& rules);

class RobotPlayer {
  public:
    RobotPlayer(RobotSettings settings, Notices& notices, SleepFn sleep);
    ~RobotPlayer();
    RobotPlayer(const RobotPlayer&) = delete;
    RobotPlayer& operator=(const RobotPlayer&) = delete;

    // Reads the folder's rules, warns (through the notices) when the folder's locks stay on
    // this machine, opens the slot file and takes the entry: SENTE when first, GOTE when
    // second. Rules it cannot place are refused before the slot file is touched. Anything
    // but Joined leaves the folder again at once.
    JoinOutcome join();
    const RuleSet& rules() const { return rules_; }

    // The match set-up and the placement, confirmed at once: the own fleet file and flag go
    // out and round 1 begins. nowMs starts the clock of peer progress.
    void placeFleet(std::uint64_t nowMs);

    // One tick of the robot's timer: the network poll, then what the main window would do
    // with the messages it posted, then the volley when one is due. Returns true when the
    // peer made progress (its fleet, a volley or a message arrived, or it took our volley).
    bool tick(std::uint64_t nowMs);

    bool decided() const { return flow_.decided(); }
    int result() const { return game_.matchResult; }
    int roundsPlayed() const { return game_.currentRound - 1; }
    std::uint64_t lastProgressMs() const { return lastProgressMs_; }
    int messagesReceived() const { return messagesReceived_; }
    // Every message received so far: the text, or the WAV name as sent (CP932).
    const std::vector<std::string>& messages() const { return messages_; }
    // A chat message (CP932) to send once, on the first tick after the fleets are exchanged.
    void sayOnce(std::string cp932) { say_ = std::move(cp932); }
    bool said() const { return said_; }

    // Leaves the folder (closing and, when last, deleting the slot file). True when this
    // robot deleted it.
    bool leave();

    const Game& game() const { return game_; }
    Game& game() { return game_; }
    NetSession& session() { return session_; }

    // "result: won|lost|draw rounds: N", from the robot's own point of view.
    std::string resultLine() const;

  private:
    class Screen;
    void chooseVolley();
    bool fireWhenDue();
    void sayWhenDue();
    bool step(bool& fired);

    RobotSettings settings_;
    Notices& notices_;
    NetSession session_;
    Game game_;
    Table table_;
    std::optional<DefaultAim> aim_;  // the computer's view of the robot's own shots
    StrongTargeting strong_;
    std::unique_ptr<Screen> screen_;
    MatchFlow flow_;
    RuleSet rules_;
    std::uint64_t nowMs_ = 0;  // the caller's clock, which the wait for a late reader runs on
    std::uint64_t lastProgressMs_ = 0;
    int messagesReceived_ = 0;
    std::vector<std::string> messages_;
    std::string say_;
    bool said_ = false;
    bool joined_ = false;
};

}  // namespace vomakl
