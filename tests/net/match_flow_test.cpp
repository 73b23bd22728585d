// One match through the flow the main window and the robot share: the phases it passes, and
// where the host is called on the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/dock.h"
#include "game/computer/placement.h"
#include "game/computer/targeting.h"
#include "net/match.h"
#include "net/match_flow.h"
#include "support.h"

using namespace vomakl;
using vomakl::nettest::Player;
using vomakl::nettest::TempFolder;

namespace {

// Notes every phase the game passes through, as seen at each call of the flow, and the
// host's calls with the phase they came in.
struct TraceHost : MatchHost {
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
    void placeOpponentFleet() override {
        note("opponent");
        drawComputerStyles(game);
        placeComputerFleet(game, notices);
    }
    void showDock() override { note("dock"); }
    bool askPlacementDone() override {
        note("ask");
        return answer;
    }
    void showMatchPanels() override { note("panels"); }
    void postComputerVolley() override { note("post1028"); }
    void hideFireButton() override { note("hide"); }
    void roundStarted() override { note("round"); }
    void postMatchDecided() override { note("post1032"); }
    void postPeerVolley() override {}
    void postFleetWaitNotice() override {}
    void postVolleyWaitNotice() override {}
    void hideBalloon() override {}
    void showReceivedMessage(const ReceivedMessage&) override {}

    Game& game;
    RecordingNotices& notices;
    bool answer = true;
    std::vector<GamePhase> phases;
    std::vector<std::string> calls;
};

// The own ships dropped on the fleet board, one row each from the left edge.
void placeOwnShipsByHand(Game& g) {
    for (int i = 0; i < MAX_SHIPS; ++i) {
        ShipRecord& ship = g.fleetRecords[static_cast<std::size_t>(i)];
        if (ship.type < 0) {
            continue;
        }
        const Point at = g.geometry.cellOrigin(BoardSide::Fleet, 0, i);
        ship.posX = at.x;
        ship.posY = at.y;
        occupyCells(g, ship, {0, i});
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
    Game game;
    TraceHost host{game, player.notices};
    MatchFlow flow{game, player.session, host};
};

TEST_F(ComputerMatch, PassesEveryPhaseInTheGamesOrder) {
    EXPECT_FALSE(flow.setUp({nullptr, HEADLESS_DOCK, nullptr}));  // still in the opening
    ASSERT_TRUE(flow.openingDone());
    ASSERT_TRUE(flow.setUp({nullptr, HEADLESS_DOCK, nullptr}));
    EXPECT_FALSE(flow.setUp({nullptr, HEADLESS_DOCK, nullptr}));  // one match per run
    EXPECT_FALSE(flow.confirmVolley());
    EXPECT_FALSE(flow.confirmPlacement());  // every ship still in the dock
    placeOwnShipsByHand(game);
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
        chooseComputerVolley(game);
        flow.resolveRound();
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
    ASSERT_TRUE(flow.setUp({nullptr, HEADLESS_DOCK, nullptr}));
    placeOwnShipsByHand(game);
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
    dock.setRules(game.rules);
    layoutDockRecords(dock, HEADLESS_DOCK);
    for (int i = 0; i < MAX_SHIPS; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(game.fleetRecords[k].homeX, dock.fleetRecords[k].homeX) << i;
        EXPECT_EQ(game.fleetRecords[k].homeY, dock.fleetRecords[k].homeY) << i;
    }
}

}  // namespace
