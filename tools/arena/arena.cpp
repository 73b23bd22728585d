/*
 * Plays whole matches between two computers without a screen and counts the results from A's side.
 * playMatches derives one seed per match and calls playMatch, which sets up two Game objects, has
 * each side place its fleet and copies each fleet into the other seat. It then loops: both seats
 * aim, the new shots are copied across, and both seats resolve. The seats share nothing except
 * what is copied between them, so both copies must be finished before either seat resolves.
 */
#include "tools/arena/arena.h"

#include <charconv>
#include <cstdio>
#include <memory>

#include "board/dock.h"
#include "game/computer/player_side.h"
#include "game/computer/strong_targeting.h"
#include "game/round.h"
#include "game/ships.h"
#include "game/volley.h"
#include "tools/arena/players.h"

namespace vomakl {
namespace {

class Shooter {
  public:
    virtual ~Shooter() = default;
    virtual void aim(Game& game) = 0;
};

// Keeps one DefaultAim for the whole match. It is built from the seat's game, so the shooter is
// made only after that seat is set up and its fleet placed.
class DefaultShooter : public Shooter {
  public:
    explicit DefaultShooter(const Game& game) : aim_(game) {}
    void aim(Game& game) override { aim_.aim(game); }

  private:
    DefaultAim aim_;
};

class StrongShooter : public Shooter {
  public:
    void aim(Game& game) override { aim_.aim(game); }

  private:
    StrongTargeting aim_;
};

class PlainShooter : public Shooter {
  public:
    explicit PlainShooter(void (*how)(Game&)) : aim_(how) {}
    void aim(Game& game) override { aim_(game); }

  private:
    void (*aim_)(Game&);
};

std::unique_ptr<Shooter> shooterFor(Computer who, const Game& game) {
    switch (who) {
        case Computer::Strong:
            return std::make_unique<StrongShooter>();
        case Computer::Greedy:
            return std::make_unique<PlainShooter>(aimGreedy);
        case Computer::Routine:
            return std::make_unique<PlainShooter>(aimRoutine);
        default:
            return std::make_unique<DefaultShooter>(game);
    }
}

// One splitmix64 step cut to its low 32 bits: neighbouring inputs, such as the two seats of a
// match, give unrelated seeds.
std::uint32_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15u;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
    return static_cast<std::uint32_t>(x ^ (x >> 31));
}

// The enemy's fleet as its fleet file would bring it: the cells and the placements.
void takeFleet(Game& game, const Game& enemy) {
    game.foeFleet = enemy.myFleet;
    for (std::size_t s = 0; s < MAX_SHIPS; ++s) {
        const ShipPlacement& own = enemy.ownPlacements[s];
        game.foePlacements[s] = own;
        // A slot whose type is not a ship type gets exactly -1 here, whatever value the owner's
        // record held.
        if (!isShipType(own.type)) {
            game.foePlacements[s].type = -1;
        }
    }
}

}  // namespace

MatchOutcome playMatch(const RuleSet& rules, Computer a, Computer b, bool aFirst,
                       std::uint32_t seed) {
    Game seats[2];
    std::unique_ptr<Shooter> shooters[2];
    // A fleet the computer cannot place is played as its fallback leaves it, unreported.
    struct : Notices {
        void showCaution(std::string_view) override {}
        void showFileError(std::string_view) override {}
    } notices;
    for (int s = 0; s < 2; ++s) {
        Game& g = seats[s];
        g.rules = rules;
        resetMatchState(g);
        // The low bit is the seat, so the two generators differ: seed 5 gives mix(10) for seat 0
        // and mix(11) for seat 1.
        g.rand.seed(mix((static_cast<std::uint64_t>(seed) << 1) | static_cast<unsigned>(s)));
        enterPhase(g, PHASE_TITLE);
        enterPhase(g, PHASE_SETUP);
        Table table(g);
        layoutDockRecords(table, HEADLESS_DOCK);
        initialVolleySizes(g);
        enterPhase(g, PHASE_PLACEMENT);
        // Seat 0 belongs to A when aFirst is true and to B otherwise; seat 1 gets the other
        // computer.
        const bool isA = (s == 0) == aFirst;
        const Computer who = isA ? a : b;
        if (who == Computer::Default) {
            placeOwnFleetAsComputer(g, notices);
        } else {
            placeOwnFleetAsStrong(g, notices);
        }
        shooters[s] = shooterFor(who, g);
    }
    RoundScreen quiet;
    // A second loop, because each seat needs the other's finished fleet before its first round
    // starts.
    for (int s = 0; s < 2; ++s) {
        takeFleet(seats[s], seats[1 - s]);
        enterPhase(seats[s], PHASE_AIMING);
        startRound(seats[s], quiet);
    }
    // Ends as soon as either seat leaves the aiming phase after resolving.
    while (seats[0].phase == PHASE_AIMING && seats[1].phase == PHASE_AIMING) {
        // Read before resolving, so that the marks of this volley are the ones copied below.
        const int round = seats[0].currentRound;
        for (int s = 0; s < 2; ++s) {
            shooters[s]->aim(seats[s]);
        }
        const int n = seats[0].boardSize();
        for (int s = 0; s < 2; ++s) {
            for (int c = 0; c < n; ++c) {
                for (int r = 0; r < n; ++r) {
                    // myShots holds the round in which a cell was fired at, so only this round's
                    // marks cross over and earlier ones in foeShots stay as they are.
                    if (seats[1 - s].myShots.at(c, r) == round) {
                        seats[s].foeShots.at(c, r) = round;
                    }
                }
            }
        }
        for (Game& g : seats) {
            enterPhase(g, PHASE_WAIT_VOLLEY);
        }
        resolveVolley(seats[0], quiet);
        resolveVolley(seats[1], quiet);
    }
    // A's own seat, by the same rule as isA above; its result needs no turning round.
    const Game& own = seats[aFirst ? 0 : 1];
    // A seat that stopped in any phase but game over counts as a draw.
    return {own.phase == PHASE_GAME_OVER ? own.matchResult : RESULT_DRAW, own.currentRound - 1};
}

Tally playMatches(const ArenaOptions& options) {
    Tally t;
    for (int i = 0; i < options.matches; ++i) {
        // The match number fills the low half of the mixed value and the seed the high half, so
        // each pair of seed and number is a distinct input. The same options therefore give the
        // same seed for match i however many matches are asked for.
        const MatchOutcome m =
            playMatch(options.rules, options.a, options.b, i % 2 == 0,
                      mix((static_cast<std::uint64_t>(options.seed) << 32) | static_cast<unsigned>(i)));
        t.won += m.result == RESULT_WON ? 1 : 0;
        t.drawn += m.result == RESULT_DRAW ? 1 : 0;
        t.lost += m.result == RESULT_LOST ? 1 : 0;
        t.rounds += m.rounds;
    }
    return t;
}

const char* computerName(Computer c) {
    switch (c) {
        case Computer::Strong:
            return "strong";
        case Computer::Greedy:
            return "greedy";
        case Computer::Routine:
            return "routine";
        default:
            return "default";
    }
}

std::string arenaReport(const ArenaOptions& o, const Tally& t) {
    const auto name = computerName;
    const RuleSet& r = o.rules;
    char buf[512];
    // Draws are left out of the percentage: 6 won, 2 drawn and 4 lost print 60.0%. With nothing
    // decided, or no matches at all, the guards below print 0.0 and 0.00 instead of dividing by
    // zero.
    const int decided = t.won + t.lost;
    std::snprintf(buf, sizeof buf,
                  "%s against %s, %d matches, seed %u, rules %d,%d,%d,%d,%d,%d,%d,%d,%d\n"
                  "won %d drawn %d lost %d\n"
                  "won of decided %.1f%%\n"
                  "mean rounds %.2f\n",
                  name(o.a), name(o.b), t.matches(), o.seed, r.boardSize, r.shipCount[0],
                  r.shipCount[1], r.shipCount[2], r.attackPower[0], r.attackPower[1],
                  r.attackPower[2], r.roundLimit, r.damageRule ? 1 : 0, t.won, t.drawn, t.lost,
                  decided > 0 ? 100.0 * t.won / decided : 0.0,
                  t.matches() > 0 ? static_cast<double>(t.rounds) / t.matches() : 0.0);
    return buf;
}

}  // namespace vomakl
