// One match through the flow the main window and the robot share: the phases it passes, and
// where the host is called on the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/dock.h"
#include "game/computer/computer_opponent.h"
#include "net/match.h"
#include "net/match_flow.h"
#include "support.h"
#include "tests/support/recording_notices.h"

using namespace vomakl;
using vomakl::nettest::Player;
using vomakl::nettest::TempFolder;

namespace {

// Notes every phase the game passes through, as seen at each call of the flow, and the
// host's calls with the phase they came in.
struct TraceHost : nettest::QuietHost {
    explicit TraceHost(Game& g, RecordingNotices& n) : game(g), notices(n) {}
    void note(const char* what) {
        see();
        calls.push_back(std::string(what) + "@" + phaseName(game.phase));
    }
    void see() {
        if (phases.empty() || phases.back() != game.phase) {
            phases.push_back(game.phase);
        }
    }
    void loadPlayerSettings() override { note("settings"); }
    void showEmptyBoards() override { note("boards"); }
    void showDock() override { note("dock"); }
    bool askPlacementDone() override {
        note("ask");
        return answer;
    }
    void showMatchPanels() override { note("panels"); }
    void hideFireButton() override { note("hide"); }
    void roundStarted() override { note("round"); }
    void postMatchDecided() override { note("post1032"); }

    Game& game;
    RecordingNotices& notices;
    bool answer = true;
    std::vector<GamePhase> phases;
    std::vector<std::string> calls;
};

// The computer of this program, with its set-up and its reply noted in the host's trace.
struct TracedComputer : Opponent {
    explicit TracedComputer(TraceHost& h)
        : host(h), computer(h.notices, [&h] { h.note("post1028"); }) {}
    void setUp(Game& g) override {
        host.note("opponent");
        computer.setUp(g);
    }
    bool fleetConfirmed(Game& g) override { return computer.fleetConfirmed(g); }
    void volleyConfirmed(Game& g) override { computer.volleyConfirmed(g); }
    void takeVolley(Game& g) override { computer.takeVolley(g); }
    TraceHost& host;
    ComputerOpponent computer;
};

// The own ships dropped on the fleet board, one row each from the left edge.
void placeOwnShipsByHand(Table& table) {
    for (int i = 0; i < MAX_SHIPS; ++i) {
        ShipRecord& ship = table.fleetRecords[static_cast<std::size_t>(i)];
        if (ship.type < 0) {
            continue;
        }
        const Point at = table.geometry().cellOrigin(BoardSide::Fleet, 0, i);
        ship.posX = at.x;
        ship.posY = at.y;
        occupyCells(table, ship, {0, i});
    }
}

struct ComputerMatch : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(openSlotFile(player.session));
        ASSERT_EQ(enterMatch(player.session).result, 1);
        chooseComputerMatch(player.session);
        game.testMode = true;  // the unseeded generator: the same match every time
    }
    TempFolder dir;
    Player player{dir.str()};
    MatchSetUp setUp() { return {nullptr, HEADLESS_DOCK, nullptr, std::make_unique<TracedComputer>(host)}; }

    Game game;
    Table table{game};
    TraceHost host{game, player.notices};
    MatchFlow flow{table, player.session, host};
};

TEST_F(ComputerMatch, PassesEveryPhaseInTheGamesOrder) {
    EXPECT_FALSE(flow.setUp(setUp()));  // still in the opening
    ASSERT_TRUE(flow.openingDone());
    ASSERT_TRUE(flow.setUp(setUp()));
    EXPECT_FALSE(flow.setUp(setUp()));  // one match per run
    EXPECT_FALSE(flow.confirmVolley());
    EXPECT_FALSE(flow.confirmPlacement());  // every ship still in the dock
    placeOwnShipsByHand(table);
    flow.fire();
    std::vector<GamePhase> expected = {PHASE_TITLE, PHASE_SETUP, PHASE_PLACEMENT, PHASE_AIMING};
    int shot = 0;
    while (!flow.decided() && game.phase == PHASE_AIMING) {
        for (int k = 0; k < game.volleySize && shot < 100; ++k, ++shot) {
            game.myShots.at(shot / 10, shot % 10) = game.currentRound;
        }
        flow.fire();
        EXPECT_FALSE(flow.confirmVolley());  // fired already
        flow.fire();                         // nothing either
        host.see();
        flow.opponentVolley();
        host.see();
        expected.push_back(PHASE_WAIT_VOLLEY);
        expected.push_back(flow.decided() ? PHASE_GAME_OVER : PHASE_AIMING);
    }
    ASSERT_TRUE(flow.decided());
    EXPECT_EQ(host.calls.back(), "round@PHASE_GAME_OVER");
    EXPECT_TRUE(flow.close());
    host.see();
    expected.push_back(PHASE_CLOSING);
    EXPECT_EQ(host.phases, expected);
    EXPECT_GT(expected.size(), 7u) << "the match should last more than one round";
}

TEST_F(ComputerMatch, CallsTheHostAtTheSetUpAndTheFirstRoundInOrder) {
    ASSERT_TRUE(flow.openingDone());
    ASSERT_TRUE(flow.setUp(setUp()));
    placeOwnShipsByHand(table);
    host.answer = false;
    EXPECT_FALSE(flow.confirmPlacement());
    EXPECT_EQ(game.phase, PHASE_PLACEMENT);
    host.answer = true;
    ASSERT_TRUE(flow.confirmPlacement());
    ASSERT_TRUE(flow.confirmVolley());
    const std::vector<std::string> expected = {
        "settings@PHASE_TITLE",     "boards@PHASE_SETUP",     "opponent@PHASE_SETUP",
        "dock@PHASE_PLACEMENT",     "ask@PHASE_PLACEMENT",    "ask@PHASE_PLACEMENT",
        "panels@PHASE_AIMING",      "round@PHASE_AIMING",     "post1028@PHASE_AIMING",
        "hide@PHASE_WAIT_VOLLEY",
    };
    EXPECT_EQ(host.calls, expected);
    // The dock is the game's own: the ships waited where the main window's dock puts them.
    Game dock;
    dock.rules = game.rules;
    Table dockTable(dock);
    layoutDockRecords(dockTable, HEADLESS_DOCK);
    for (int i = 0; i < MAX_SHIPS; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(table.fleetRecords[k].homeX, dockTable.fleetRecords[k].homeX) << i;
        EXPECT_EQ(table.fleetRecords[k].homeY, dockTable.fleetRecords[k].homeY) << i;
    }
    // The confirmed placement is the game's: the cells the ships were dropped on.
    for (int i = 0; i < MAX_SHIPS; ++i) {
        const ShipPlacement& own = game.ownPlacements[static_cast<std::size_t>(i)];
        EXPECT_EQ(own.type, table.fleetRecords[static_cast<std::size_t>(i)].type) << i;
        if (own.type >= 0) {
            EXPECT_EQ((CellPos{own.column, own.row}), (CellPos{0, i})) << i;
        }
    }
}

}  // namespace
