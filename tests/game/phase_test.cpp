// The phase of a run: the moves it may make, what a refused move leaves, and the questions
// the screen and the poll ask of it.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/phase.h"
#include "game/state.h"
#include "tests/support/phase_walk.h"

using namespace vomakl;
using vomakl::testing::ALL_PHASES;
using vomakl::testing::walkToPhase;

namespace {

// Every move a run makes, from the opening to the closing.
const std::vector<std::pair<GamePhase, GamePhase>> kLegal = {
    {PHASE_OPENING, PHASE_TITLE},          // the opening's last tick
    {PHASE_TITLE, PHASE_SETUP},            // the entry chose a match
    {PHASE_SETUP, PHASE_PLACEMENT},        // the end of the set-up
    {PHASE_PLACEMENT, PHASE_WAIT_FLEET},   // confirmed, network match
    {PHASE_PLACEMENT, PHASE_AIMING},       // confirmed, against the computer
    {PHASE_WAIT_FLEET, PHASE_AIMING},      // the peer's fleet came
    {PHASE_AIMING, PHASE_WAIT_VOLLEY},     // volley confirmed
    {PHASE_WAIT_VOLLEY, PHASE_AIMING},     // resolved, the match goes on
    {PHASE_WAIT_VOLLEY, PHASE_GAME_OVER},  // resolved and decided
    {PHASE_OPENING, PHASE_CLOSING},        {PHASE_TITLE, PHASE_CLOSING},
    {PHASE_SETUP, PHASE_CLOSING},          {PHASE_PLACEMENT, PHASE_CLOSING},
    {PHASE_WAIT_FLEET, PHASE_CLOSING},     {PHASE_WAIT_VOLLEY, PHASE_CLOSING},
    {PHASE_AIMING, PHASE_CLOSING},         {PHASE_GAME_OVER, PHASE_CLOSING},
};

bool listed(GamePhase from, GamePhase to) {
    for (const auto& [a, b] : kLegal) {
        if (a == from && b == to) {
            return true;
        }
    }
    return false;
}

TEST(PhaseTransitions, OnlyTheListedMovesAreMadeAndARefusedOneChangesNothing) {
    for (GamePhase from : ALL_PHASES) {
        for (GamePhase to : ALL_PHASES) {
            Game g;
            g.currentRound = 4;
            ASSERT_TRUE(walkToPhase(g, from)) << phaseName(from);
            const std::uint32_t randState = g.rand.state();
            const bool legal = listed(from, to);
            EXPECT_EQ(phaseTransitionAllowed(from, to), legal)
                << phaseName(from) << " -> " << phaseName(to);
            EXPECT_EQ(enterPhase(g, to), legal) << phaseName(from) << " -> " << phaseName(to);
            EXPECT_EQ(g.phase, legal ? to : from) << phaseName(from) << " -> " << phaseName(to);
            EXPECT_EQ(g.currentRound, 4);
            EXPECT_EQ(g.rand.state(), randState);
        }
    }
}

TEST(PhaseTransitions, ARunStartsWithItsOpeningAndACopyKeepsItsPhase) {
    Game g;
    EXPECT_EQ(g.phase, PHASE_OPENING);
    ASSERT_TRUE(walkToPhase(g, PHASE_WAIT_FLEET));
    const Game copy = g;
    EXPECT_EQ(copy.phase, PHASE_WAIT_FLEET);
    Game later;
    later = g;
    EXPECT_EQ(later.phase, PHASE_WAIT_FLEET);
    // Nothing leads back to the opening or out of the closing.
    for (GamePhase p : ALL_PHASES) {
        Game closing;
        ASSERT_TRUE(walkToPhase(closing, PHASE_CLOSING));
        EXPECT_FALSE(enterPhase(closing, p)) << phaseName(p);
        EXPECT_EQ(closing.phase, PHASE_CLOSING);
    }
}

// The values are the game's own; reports show them by name.
TEST(PhaseValues, KeepTheGamesNumbersAndNames) {
    const struct {
        GamePhase phase;
        int value;
        const char* name;
    } cases[] = {
        {PHASE_OPENING, 10, "PHASE_OPENING"},       {PHASE_TITLE, 20, "PHASE_TITLE"},
        {PHASE_SETUP, 40, "PHASE_SETUP"},           {PHASE_PLACEMENT, 50, "PHASE_PLACEMENT"},
        {PHASE_WAIT_FLEET, 55, "PHASE_WAIT_FLEET"}, {PHASE_WAIT_VOLLEY, 60, "PHASE_WAIT_VOLLEY"},
        {PHASE_AIMING, 70, "PHASE_AIMING"},         {PHASE_GAME_OVER, 80, "PHASE_GAME_OVER"},
        {PHASE_CLOSING, 90, "PHASE_CLOSING"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.phase), c.value) << c.name;
        EXPECT_STREQ(phaseName(c.phase), c.name);
    }
}

// In 10 and 20 the title stands; from 40 a match is entered and polled until the closing;
// from 50 the own ships are painted, above 50 the shot marks (and the rules are fixed),
// above 70 the opponent's ships.
TEST(PhaseQuestions, AnswerAsTheGameAsksThem) {
    const struct {
        GamePhase phase;
        bool title, entered, running, ships, pastPlacement, rounds, revealed;
    } cases[] = {
        {PHASE_OPENING, true, false, false, false, false, false, false},
        {PHASE_TITLE, true, false, false, false, false, false, false},
        {PHASE_SETUP, false, true, true, false, false, false, false},
        {PHASE_PLACEMENT, false, true, true, true, false, false, false},
        {PHASE_WAIT_FLEET, false, true, true, true, true, false, false},
        {PHASE_WAIT_VOLLEY, false, true, true, true, true, true, false},
        {PHASE_AIMING, false, true, true, true, true, true, false},
        {PHASE_GAME_OVER, false, true, true, true, true, false, true},
        {PHASE_CLOSING, false, true, false, true, true, false, true},
    };
    for (const auto& c : cases) {
        const char* name = phaseName(c.phase);
        EXPECT_EQ(titleShown(c.phase), c.title) << name;
        EXPECT_EQ(matchEntered(c.phase), c.entered) << name;
        EXPECT_EQ(matchRunning(c.phase), c.running) << name;
        EXPECT_EQ(shipsShown(c.phase), c.ships) << name;
        EXPECT_EQ(pastPlacement(c.phase), c.pastPlacement) << name;
        EXPECT_EQ(roundsUnderWay(c.phase), c.rounds) << name;
        EXPECT_EQ(foeFleetRevealed(c.phase), c.revealed) << name;
    }
}

}  // namespace
