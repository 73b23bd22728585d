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

// A game at match start under the rules, with a 26-pixel cell and a font of 8 x 16.
inline Game freshGame(const RuleSet& rules = {}) {
    Game g;
    g.setRules(rules);
    g.geometry.cellSize = 26;
    g.geometry.charWidth = 8;
    g.geometry.labelWidth = 16;
    g.geometry.lineHeight = 16;
    resetMatchState(g);
    return g;
}

// Puts own ship `index` on the fleet board with its first cell at (c, r): the sprite sits
// exactly on that cell and its cells in myFleet hold its type, as a drop leaves them.
inline void placeOwnShip(Game& g, int index, int type, int orientation, int c, int r) {
    ShipRecord& rec = g.fleetRecords[static_cast<std::size_t>(index)];
    rec.type = type;
    rec.attackPower = g.rules.attackPower[static_cast<std::size_t>(type)];
    rec.orientation = orientation;
    const Point at = g.geometry.cellOrigin(BoardSide::Fleet, c, r);
    rec.posX = at.x;
    rec.posY = at.y;
    rec.homeX = 5;
    rec.homeY = g.geometry.boardBottom() + 20;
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

    void setTitle(const std::string& caption) override { log("title", caption); }
    void setFireButtonText(const std::string& text) override { log("fireText", text); }
    void repaintJudgementPanel() override { log("panel"); }
    void showFireButton() override { log("fireShow"); }
    void redrawRadarShot(int c, int r, int round) override { log("radar", {}, c, r, round); }
    void drawFleetShot(int c, int r, int round) override { log("fleet", {}, c, r, round); }
    void showHitReport() override { log("balloon"); }
    void repaintMatchTable() override { log("table"); }
    void postMatchDecided() override { log("decided"); }

    struct Event {
        std::string what;
        std::string text;
        int c = 0, r = 0, round = 0;
        // The state when the call came.
        int currentRound = 0, volleySize = 0, foeVolleySize = 0, marksPlaced = 0;
        GamePhase phase = PHASE_OPENING;
        int myFleetCell = 0;  // myFleet at (c, r) for fleet marks
        BalloonState balloon;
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
    void log(const char* what, std::string text = {}, int c = 0, int r = 0, int round = 0) {
        events.push_back({what, std::move(text), c, r, round, g_.currentRound, g_.volleySize,
                          g_.foeVolleySize, g_.marksPlaced, g_.phase,
                          Grid::inGrid(c, r) ? g_.myFleet.at(c, r) : 0, g_.balloon});
    }
    const Game& g_;
};

}  // namespace vomakl::testing
