#pragma once
// A small game at a known geometry, and a sprite screen that records what it is asked to do.

#include <ostream>
#include <string>
#include <vector>

#include "board/drag.h"
#include "game/state.h"

namespace vomakl {

// Readable failure messages for the small value types.
inline std::ostream& operator<<(std::ostream& os, Point p) {
    return os << "(" << p.x << ", " << p.y << ")";
}
inline std::ostream& operator<<(std::ostream& os, CellPos c) {
    return os << "[" << c.col << ", " << c.row << "]";
}

}  // namespace vomakl

namespace vomakl::testing {

// C = 26 unless asked, N = 10, a 16-pixel font with an 8-pixel average character width.
inline Game makeGame(int cellSize = 26, int boardSize = 10) {
    Game game;
    RuleSet rules;
    rules.boardSize = boardSize;
    game.setRules(rules);
    game.geometry.cellSize = cellSize;
    game.geometry.charWidth = 8;
    game.geometry.labelWidth = 16;
    game.geometry.lineHeight = 16;
    game.geometry.cyFrame = 4;
    resetMatchState(game);
    return game;
}

inline constexpr DockInputs kDock{3, 894};

// Moves the records as the real screen does and logs every call in order.
class RecordingScreen : public SpriteScreen {
  public:
    explicit RecordingScreen(Game& game) : game_(game) {}
    void captureBackground(int index) override { log.push_back("capture " + at(index)); }
    void eraseShip(int index) override { log.push_back("erase " + at(index)); }
    void moveShip(int index, int dx, int dy) override {
        ShipRecord& r = game_.fleetRecords[static_cast<std::size_t>(index)];
        r.posX += dx;
        r.posY += dy;
        moves.push_back({dx, dy});
        log.push_back("move " + at(index));
    }
    std::vector<std::string> log;
    std::vector<Point> moves;

  private:
    std::string at(int index) const {
        const ShipRecord& r = game_.fleetRecords[static_cast<std::size_t>(index)];
        return std::to_string(index) + (r.orientation == VERTICAL ? " V " : " H ") +
               std::to_string(r.posX) + "," + std::to_string(r.posY);
    }
    Game& game_;
};

}  // namespace vomakl::testing
