#pragma once
// The phase of one player's run: where it stands between the opening and the closing, the
// questions the screen and the poll ask of it, and the one function that moves it on.

namespace vomakl {

struct Game;

// The values are the game's own, and stay so: tests and logs show them.
enum class GamePhase : int {
    PHASE_OPENING = 10,
    PHASE_TITLE = 20,
    PHASE_SETUP = 40,
    PHASE_PLACEMENT = 50,
    PHASE_WAIT_FLEET = 55,
    PHASE_WAIT_VOLLEY = 60,
    PHASE_AIMING = 70,
    PHASE_GAME_OVER = 80,
    PHASE_CLOSING = 90,
};
using enum GamePhase;

// The order of the values is not the order of play (the volley wait lies below the aiming):
// the questions below name what the callers ask instead.
bool operator<(GamePhase, GamePhase) = delete;
bool operator<=(GamePhase, GamePhase) = delete;
bool operator>(GamePhase, GamePhase) = delete;
bool operator>=(GamePhase, GamePhase) = delete;
void operator<=>(GamePhase, GamePhase) = delete;

// The title picture stands in the main window instead of the boards.
constexpr bool titleShown(GamePhase p) {
    return p == PHASE_OPENING || p == PHASE_TITLE;
}
// A match has been entered: its set-up has begun (the closing counts too).
constexpr bool matchEntered(GamePhase p) {
    return !titleShown(p);
}
// A match has been entered and the window is not closing: the poll runs, messages can go.
constexpr bool matchRunning(GamePhase p) {
    return matchEntered(p) && p != PHASE_CLOSING;
}
// The own ships are painted: from the placement on.
constexpr bool shipsShown(GamePhase p) {
    return matchEntered(p) && p != PHASE_SETUP;
}
// The own fleet is confirmed, or the window closes: the shot marks are painted and the
// rules can no longer change.
constexpr bool pastPlacement(GamePhase p) {
    return shipsShown(p) && p != PHASE_PLACEMENT;
}
// Both fleets are known and the rounds are played: aiming, or waiting for the volleys.
constexpr bool roundsUnderWay(GamePhase p) {
    return p == PHASE_AIMING || p == PHASE_WAIT_VOLLEY;
}
// The match is decided, or the window closes: the opponent's ships are revealed.
constexpr bool foeFleetRevealed(GamePhase p) {
    return p == PHASE_GAME_OVER || p == PHASE_CLOSING;
}

// The moves a run may make: the opening ends, a match is set up, the fleet is placed and
// confirmed (then sent and awaited in a network match), each volley is confirmed and the
// round resolved into the next one or the end; the closing may come at any time.
constexpr bool phaseTransitionAllowed(GamePhase from, GamePhase to) {
    switch (to) {
        case PHASE_OPENING:
            return false;  // only where a run starts
        case PHASE_TITLE:
            return from == PHASE_OPENING;
        case PHASE_SETUP:
            return from == PHASE_TITLE;
        case PHASE_PLACEMENT:
            return from == PHASE_SETUP;
        case PHASE_WAIT_FLEET:
            return from == PHASE_PLACEMENT;
        case PHASE_AIMING:
            return from == PHASE_PLACEMENT || from == PHASE_WAIT_FLEET || from == PHASE_WAIT_VOLLEY;
        case PHASE_WAIT_VOLLEY:
            return from == PHASE_AIMING;
        case PHASE_GAME_OVER:
            return from == PHASE_WAIT_VOLLEY;
        case PHASE_CLOSING:
            return from != PHASE_CLOSING;
    }
    return false;
}

// The phase as part of a Game: read like the value it holds, changed only by enterPhase.
class CurrentPhase {
  public:
    constexpr CurrentPhase() = default;  // a run starts with its opening
    CurrentPhase(const CurrentPhase&) = default;
    constexpr operator GamePhase() const { return value_; }

  private:
    friend struct Game;  // a whole Game is copied and assigned with its phase
    friend bool enterPhase(Game& game, GamePhase to);
    CurrentPhase& operator=(const CurrentPhase&) = default;

    GamePhase value_ = PHASE_OPENING;
};

// Moves game.phase to `to` when phaseTransitionAllowed says so and returns true; anything
// else is refused and leaves the phase as it was (a debug build reports it on stderr).
bool enterPhase(Game& game, GamePhase to);

// The phase's name as the game writes it ("PHASE_AIMING"), for reports.
const char* phaseName(GamePhase p);

}  // namespace vomakl
