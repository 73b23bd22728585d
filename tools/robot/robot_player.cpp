#include "tools/robot/robot_player.h"

#include <memory>
#include <vector>

#include "game/computer/placement.h"
#include "game/computer/player_side.h"
#include "game/computer/uniform_fleet.h"
#include "game/rules.h"
#include "game/ships.h"
#include "game/volley.h"
#include "net/lock_warning.h"
#include "net/match.h"
#include "net/match_flow.h"
#include "net/peer_opponent.h"
#include "net/volley_release.h"
#include "platform/clock/clock.h"

namespace vomakl {

namespace {

enum Posted { PEER_VOLLEY, FLEET_NOTICE, VOLLEY_NOTICE };

}  // namespace

// The main window's part: posted messages wait until the poll has returned, as on an event
// loop; a received message only counts as progress. Nothing is shown or asked.
class RobotPlayer::Screen : public MatchHost {
  public:
    void postPeerVolley() override { posted.push_back(PEER_VOLLEY); }
    void postFleetWaitNotice() override { posted.push_back(FLEET_NOTICE); }
    void postVolleyWaitNotice() override { posted.push_back(VOLLEY_NOTICE); }
    void hideBalloon() override {}
    void showReceivedMessage(const ReceivedMessage& m) override {
        ++received;
        texts.push_back(m.wav ? m.wavName : *messageText);
        showingMessage = true;
    }
    void showHitReport(const RoundReport&) override { showingMessage = false; }
    // What a window's balloon would show: a message until a notice or a report replaces it.
    bool balloonShowsMessage() const override { return showingMessage; }
    // A new tick's poll.
    void clear() {
        posted.clear();
        texts.clear();
        received = 0;
    }

    explicit Screen(const std::string& text) : messageText(&text) {}
    const std::string* messageText;
    std::vector<int> posted;
    std::vector<std::string> texts;
    int received = 0;
    bool showingMessage = true;  // a window's balloon starts in its text mode
};

namespace {

// What the computer's placement reports, kept: a routine that gives up says so here.
class KeptCautions final : public Notices {
  public:
    void showCaution(std::string_view cp932) override { cautions.emplace_back(cp932); }
    void showFileError(std::string_view) override {}
    std::vector<std::string> cautions;
};

}  // namespace

bool fleetFits(const RuleSet& rules) {
    Rand15 rand;
    return uniformFleet(rules, TakenCells{}, wordsFrom(rand)).has_value();
}

RobotPlayer::RobotPlayer(RobotSettings settings, Notices& notices, SleepFn sleep)
    : settings_(std::move(settings)),
      notices_(notices),
      session_(settings_.folder, notices, std::move(sleep),
               settings_.seed.value_or(clock::tickCount()) ^ 0x9e3779b9u),
      table_(game_),
      screen_(std::make_unique<Screen>(session_.messageText)),
      flow_(table_, session_, *screen_) {
    session_.tickCount = [this] { return static_cast<std::uint32_t>(nowMs_); };
    session_.lockBeforeTaking = !settings_.lateReaderMs;
}

RobotPlayer::~RobotPlayer() {
    leave();
}

JoinOutcome RobotPlayer::join() {
    rules_ = readRules(session_.path("S_USER.INF"));
    if (!fleetFits(rules_)) {
        return JoinOutcome::Unfit;
    }
    warnIfLocksStayLocal(session_);
    if (!openSlotFile(session_)) {
        return JoinOutcome::Unusable;
    }
    joined_ = true;
    const EntryDecision d = enterMatch(session_);
    if (d.result != 1) {
        leave();
        return d.unreadable ? JoinOutcome::Unusable : JoinOutcome::Full;
    }
    chooseNetworkMatch(session_);
    if (settings_.lateReaderMs) {
        session_.slots.hidePresence();
    }
    return JoinOutcome::Joined;
}

void RobotPlayer::placeFleet(std::uint64_t nowMs) {
    nowMs_ = nowMs;
    lastProgressMs_ = nowMs;
    game_.rules = rules_;
    game_.testMode = settings_.testMode;
    flow_.openingDone();  // there is no opening to watch
    flow_.setUp({[this] { return settings_.seed.value_or(clock::tickCount()); }, HEADLESS_DOCK,
                 nullptr, std::make_unique<PeerOpponent>(session_, *screen_, nullptr)});

    // Where a player drags the ships: the computer's placement laid out on the robot's own
    // fleet board instead of the hidden one; the stronger computer's is uniform. Where the
    // game's own routine gives up (it tries at random, then falls back to a fixed layout that
    // a small board may not hold), the uniform layout, which finds one whenever one exists,
    // places the fleet instead.
    KeptCautions routine;
    if (settings_.strong) {
        placeOwnFleetAsStrong(game_, routine);
    } else {
        placeOwnFleetAsComputer(game_, routine);
        if (!routine.cautions.empty()) {
            routine.cautions.clear();
            placeOwnFleetAsStrong(game_, routine);
        }
    }
    for (const std::string& caution : routine.cautions) {
        notices_.showCaution(caution);
    }
    putShipsAtOwnPlacements(table_);
    aim_.emplace(game_);

    flow_.confirmPlacement();
}

void RobotPlayer::chooseVolley() {
    if (settings_.strong) {
        strong_.aim(game_);
        return;
    }
    if (aim_) {
        aim_->aim(game_);
    }
}

bool RobotPlayer::fireWhenDue() {
    if (game_.phase != PHASE_AIMING) {
        return false;
    }
    // A player aiming by hand is always slower than the peer's poll; the robot is not, so
    // it waits until the peer has taken its last volley before it aims the next one (a
    // second FLAG_READY on an untaken flag would be lost).
    if (ownVolleyUntaken(session_)) {
        return false;
    }
    chooseVolley();
    return flow_.confirmVolley();
}

bool RobotPlayer::step(bool& fired) {
    Screen& screen = *screen_;
    screen.clear();
    const GamePhase phaseBefore = game_.phase;
    flow_.tick();
    bool progress =
        screen.received > 0 || (phaseBefore == PHASE_WAIT_FLEET && game_.phase == PHASE_AIMING);
    messagesReceived_ += screen.received;
    messages_.insert(messages_.end(), screen.texts.begin(), screen.texts.end());
    for (int m : screen.posted) {
        switch (m) {
            case PEER_VOLLEY:
                if (settings_.lateReaderMs) {
                    session_.pause.sleepMs(*settings_.lateReaderMs);  // as a slow share would
                }
                flow_.opponentVolley();
                progress = true;
                break;
            case FLEET_NOTICE:
            case VOLLEY_NOTICE:
                screen.showingMessage = false;
                break;
        }
    }
    const bool wasHeld = phaseBefore == PHASE_AIMING;
    fired = fireWhenDue();
    // A volley held back until now means the peer has taken the last one.
    return progress || (wasHeld && fired);
}

bool RobotPlayer::tick(std::uint64_t nowMs) {
    if (decided() || !joined_) {
        return false;
    }
    nowMs_ = nowMs;
    bool fired = false;
    bool progress = step(fired);
    if (fired) {
        // The peer may have flagged its volley while we were holding ours back: look once
        // more now rather than a whole period later. (Lockstep at the poll's floor: every
        // flag waits for the peer's next tick and no longer.)
        progress = step(fired) || progress;
    }
    sayWhenDue();
    if (progress) {
        lastProgressMs_ = nowMs;
    }
    return progress;
}

void RobotPlayer::sayWhenDue() {
    // Once the peer's fleet is here the peer is past its set-up and polls for messages.
    if (said_ || say_.empty() || !roundsUnderWay(game_.phase)) {
        return;
    }
    said_ = true;
    sendMessage(session_, say_);
}

bool RobotPlayer::leave() {
    if (!joined_) {
        return false;
    }
    joined_ = false;
    return flow_.leave();
}

std::string RobotPlayer::resultLine() const {
    const char* word = game_.matchResult == RESULT_WON    ? "won"
                       : game_.matchResult == RESULT_LOST ? "lost"
                                                          : "draw";
    return std::string("result: ") + word + " rounds: " + std::to_string(roundsPlayed());
}

}  // namespace vomakl
