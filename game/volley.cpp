/*
 * Derives both sides' volley sizes from what is left of their fleets. computeVolleySizes fills one
 * zeroed tally per side, indexed by ship type, and a helper weights it by the attack powers in the
 * rules. Without the damage rule the tally counts ships, with it intact cells, so firePower and
 * damagedFirePower cannot stand in for each other.
 */
#include "game/volley.h"

#include "game/ships.h"

namespace vomakl {
namespace {

using PerType = std::array<int, SHIP_TYPES>;

int firePower(const RuleSet& rules, const PerType& afloat) {
    int sum = 0;
    for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
        sum += afloat[t] * rules.attackPower[t];
    }
    return sum;
}

int damagedFirePower(const RuleSet& rules, const PerType& intact) {
    int sum = 0;
    for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
        // Multiplying before dividing keeps one decimal: 3 intact cells, power 2 and length 4 give
        // 60 / 4 = 15 tenths, and (15 + 5) / 10 = 2. Rounding happens per type, before the sum.
        const int tenths = (intact[t] * rules.attackPower[t] * 10) / shipLength[t];
        sum += (tenths + 5) / 10;
    }
    return sum;
}

}  // namespace

void initialVolleySizes(Game& game) {
    int sum = 0;
    for (const ShipPlacement& p : game.ownPlacements) {
        if (isShipType(p.type)) {
            sum += game.rules.attackPower[static_cast<std::size_t>(p.type)];
        }
    }
    game.volleySize = sum;
    // The foe's placements are not read here; the own sum stands for both sides.
    game.foeVolleySize = sum;
}

void computeVolleySizes(Game& game) {
    PerType own{};
    PerType foe{};
    if (!game.rules.damageRule) {
        const auto countAfloat = [](const Grid& grid,
                                    const std::array<ShipPlacement, MAX_SHIPS>& fleet,
                                    PerType& afloat) {
            for (const ShipPlacement& p : fleet) {
                // The type is checked first because it serves as an array index afterwards.
                if (isShipType(p.type) && shipAfloat(grid, p.type, p.orientation, p.column, p.row)) {
                    ++afloat[static_cast<std::size_t>(p.type)];
                }
            }
        };
        countAfloat(game.myFleet, game.ownPlacements, own);
        countAfloat(game.foeFleet, game.foePlacements, foe);
        game.volleySize = firePower(game.rules, own);
        game.foeVolleySize = firePower(game.rules, foe);
        return;
    }
    const int n = game.boardSize();
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            const int mine = game.myFleet.at(c, r);
            const int theirs = game.foeFleet.at(c, r);
            if (isShipType(mine)) {
                ++own[static_cast<std::size_t>(mine)];
            }
            if (isShipType(theirs)) {
                ++foe[static_cast<std::size_t>(theirs)];
            }
        }
    }
    game.volleySize = damagedFirePower(game.rules, own);
    game.foeVolleySize = damagedFirePower(game.rules, foe);
}

}  // namespace vomakl
