#pragma once
// A small game at a known geometry, and a sprite screen that records what it is asked to do.

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "board/drag.h"
#include "board/table.h"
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

// A game and the table it lies on: C = 26 unless asked, N = 10, a 16-pixel font with an
// 8-pixel average character width.
struct TableFixture {
    explicit TableFixture(int cellSize = 26, int boardSize = 10) : table(game) {
        RuleSet rules;
        rules.boardSize = boardSize;
        game.rules = rules;
        table.metrics = {cellSize, 8, 16, 16, 4};
        resetMatchState(game);
    }
    Game game;
    Table table;
};

inline constexpr DockInputs kDock{3, 894};

// Moves the records and the shown sprites as the real screen does and logs every call in
// order, each with where the sprite is then shown.
class RecordingScreen : public SpriteScreen {
  public:
    explicit RecordingScreen(Table& table) : table_(table) {}
    void captureBackground(int index) override {
        shown_[k(index)] = recordAt(index);
        log.push_back("capture " + at(index));
    }
    void eraseShip(int index) override { log.push_back("erase " + at(index)); }
    void moveShip(int index, int dx, int dy) override {
        ShipRecord& r = table_.fleetRecords[k(index)];
        r.posX += dx;
        r.posY += dy;
        shown_[k(index)] = recordAt(index);
        moves.push_back({dx, dy});
        log.push_back("move " + at(index));
    }
    void landShip(int index, Point place) override {
        ShipRecord& r = table_.fleetRecords[k(index)];
        r.posX = place.x;
        r.posY = place.y;
        log.push_back("land " + at(index));
    }
    void moveSprite(int index, int dx, int dy) override {
        shown_[k(index)].x += dx;
        shown_[k(index)].y += dy;
        moves.push_back({dx, dy});
        log.push_back("move " + at(index));
    }
    Point shownAt(int index) const override { return shown_[k(index)]; }
    std::vector<std::string> log;
    std::vector<Point> moves;

  private:
    static std::size_t k(int index) { return static_cast<std::size_t>(index); }
    Point recordAt(int index) const {
        const ShipRecord& r = table_.fleetRecords[k(index)];
        return {r.posX, r.posY};
    }
    std::string at(int index) const {
        const ShipRecord& r = table_.fleetRecords[k(index)];
        const Point s = shown_[k(index)];
        return std::to_string(index) + (r.orientation == VERTICAL ? " V " : " H ") +
               std::to_string(s.x) + "," + std::to_string(s.y);
    }
    Table& table_;
    std::array<Point, 10> shown_{};
};

}  // namespace vomakl::testing
