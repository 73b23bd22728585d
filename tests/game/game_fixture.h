#pragma once
// Small helpers for the game tests: a fresh game under given rules, own ships placed the
// way the dock leaves them, and a screen that records what the referee asks of it.

#include <string>
#include <vector>

#include "game/round.h"
#include "game/state.h"
#include "tests/support/phase_walk.h"

namespace vomakl::testing {

struct Cell {
    int c, r;
};

// A game at match start under the rules.
inline Game freshGame(const RuleSet& rules = {}) {
    Game g;
    g.rules = rules;
    resetMatchState(g);
    return g;
}

// Puts own ship `index` on the fleet board with its first cell at (c, r), as a confirmed
// placement leaves it: its placement noted and its cells in myFleet holding its type.
inline void placeOwnShip(Game& g, int index, int type, int orientation, int c, int r) {
    g.ownPlacements[static_cast<std::size_t>(index)] = {type, orientation, c, r};
    for (int k = 0; k < shipLength[static_cast<std::size_t>(type)]; ++k) {
        g.myFleet.at(orientation == HORIZONTAL ? c + k : c, orientation == HORIZONTAL ? r : r + k) =
            type;
    }
}

// Puts the opponent's ships into foePlacements (from entry 0) and their cells into foeFleet.
inline void placeFoeFleet(Game& g, const std::vector<ShipPlacement>& ships) {
    for (std::size_t s = 0; s < ships.size(); ++s) {
        const ShipPlacement& p = ships[s];
        g.foePlacements[s] = p;
        for (int k = 0; k < shipLength[static_cast<std::size_t>(p.type)]; ++k) {
            const bool across = p.orientation == HORIZONTAL;
            g.foeFleet.at(p.column + (across ? k : 0), p.row + (across ? 0 : k)) = p.type;
        }
    }
}

// The player's marks of the current round.
inline void markShots(Game& g, const std::vector<Cell>& cells) {
    for (const Cell& x : cells) {
        g.myShots.at(x.c, x.r) = g.currentRound;
        ++g.marksPlaced;
    }
}

inline int countCells(const Grid& grid, int n, int value) {
    int k = 0;
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            k += grid.at(c, r) == value ? 1 : 0;
        }
    }
    return k;
}

// Records every call with what the game state held at that moment.
class RecordingScreen : public RoundScreen {
  public:
    explicit RecordingScreen(const Game& game) : g_(game) {}

    void setRoundCaption(int round) override { log("title", 0, 0, round); }
    void setFireButtonRound(int round) override { log("fireText", 0, 0, round); }
    void repaintJudgementPanel() override { log("panel"); }
    void showFireButton() override { log("fireShow"); }
    void redrawRadarShot(int c, int r, int round) override { log("radar", c, r, round); }
    void drawFleetShot(int c, int r, int round) override { log("fleet", c, r, round); }
    void showHitReport(const RoundReport& report) override {
        log("balloon");
        events.back().report = report;
    }
    void repaintMatchTable() override { log("table"); }
    void postMatchDecided() override { log("decided"); }

    struct Event {
        std::string what;
        int c = 0, r = 0, round = 0;
        // The state when the call came.
        int currentRound = 0, volleySize = 0, foeVolleySize = 0, marksPlaced = 0;
        GamePhase phase = PHASE_OPENING;
        int myFleetCell = 0;  // myFleet at (c, r) for fleet marks
        RoundReport report;   // of the hit report
    };
    std::vector<Event> events;

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : events) {
            out.push_back(e.what);
        }
        return out;
    }
    int count(const std::string& what) const {
        int k = 0;
        for (const auto& e : events) {
            k += e.what == what ? 1 : 0;
        }
        return k;
    }

  private:
    void log(const char* what, int c = 0, int r = 0, int round = 0) {
        events.push_back({what, c, r, round, g_.currentRound, g_.volleySize, g_.foeVolleySize,
                          g_.marksPlaced, g_.phase, Grid::inGrid(c, r) ? g_.myFleet.at(c, r) : 0,
                          {}});
    }
    const Game& g_;
};

}  // namespace vomakl::testing
