/*
 * Works out how much fire power each side has, as the sizes of its next volley. computeVolleySizes
 * first counts per ship type and then weights the counts by attack power, in one of two ways
 * chosen by the damage rule. The counts are ships afloat for firePower but intact cells for
 * damagedFirePower, so the arrays of one branch do not fit the other's function.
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
        // Integer tenths replace floating point: 3 intact cells, power 2 and length 4 give 60 / 4
        // = 15 tenths, and (15 + 5) / 10 = 2. Rounding happens per type before adding, so two
        // types at 1.5 each add 4, not 3.
        const int tenths = (intact[t] * rules.attackPower[t] * 10) / shipLength[t];
        sum += (tenths + 5) / 10;
    }
    return sum;
}

}  // namespace

void initialVolleySizes(Game& game) {
    int sum = 0;
    for (int i = 0; i < MAX_SHIPS; ++i) {
        const ShipRecord& rec = game.fleetRecords[static_cast<std::size_t>(i)];
        if (isShipType(rec.type)) {
            sum += rec.attackPower;
        }
    }
    game.volleySize = sum;
    game.foeVolleySize = sum;
}

void computeVolleySizes(Game& game) {
    PerType own{};
    PerType foe{};
    if (!game.rules.damageRule) {
        for (int i = 0; i < MAX_SHIPS; ++i) {
            const ShipRecord& rec = game.fleetRecords[static_cast<std::size_t>(i)];
            // The type indexes own below, so the check has to come first.
            if (!isShipType(rec.type)) {
                continue;
            }
            const CellPos first = firstCellOfRecord(game.geometry, rec);
            if (shipAfloat(game.myFleet, rec.type, rec.orientation, first.col, first.row)) {
                ++own[static_cast<std::size_t>(rec.type)];
            }
        }
        for (const ShipPlacement& p : game.foePlacements) {
            if (isShipType(p.type) &&
                shipAfloat(game.foeFleet, p.type, p.orientation, p.column, p.row)) {
                ++foe[static_cast<std::size_t>(p.type)];
            }
        }
        game.volleySize = firePower(game.rules, own);
        game.foeVolleySize = firePower(game.rules, foe);
        return;
    }
    // Only the cells inside the current board size are counted, for both fleets in one pass.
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
