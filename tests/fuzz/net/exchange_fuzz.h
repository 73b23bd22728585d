#pragma once
// Feeds one exchange file of the peer to its reader and checks what may come of it: every
// cell and record holds either its old content or a valid value, cells off the board are
// never touched, the message stays within its buffer.

#include <cstddef>
#include <cstdint>

#include "fuzz_folder.h"
#include "net/exchange.h"
#include "tests/support/recording_notices.h"

namespace vomakl::fuzz {

inline constexpr int OLD_SHOT = 29;
inline constexpr int OLD_CELL = 2;

inline Game sentinelGame(int boardSize) {
    Game g;
    RuleSet rules;
    rules.boardSize = boardSize;
    g.rules = rules;
    resetMatchState(g);
    for (int c = 0; c < GRID_SIZE; ++c) {
        for (int r = 0; r < GRID_SIZE; ++r) {
            g.foeShots.at(c, r) = OLD_SHOT;
            g.foeFleet.at(c, r) = OLD_CELL;
        }
    }
    g.foePlacements.fill({Cruiser, HORIZONTAL, 0, 0});
    return g;
}

inline void checkGame(const Game& g, const NetSession& session) {
    const int n = g.boardSize();
    for (int c = 0; c < GRID_SIZE; ++c) {
        for (int r = 0; r < GRID_SIZE; ++r) {
            const int shot = g.foeShots.at(c, r);
            const int cell = g.foeFleet.at(c, r);
            if (c >= n || r >= n) {
                if (shot != OLD_SHOT || cell != OLD_CELL) {
                    broken();
                }
            } else if (shot < -1 || shot > MAX_ROUNDS || cell < -1 || cell > 2) {
                broken();
            }
        }
    }
    for (const ShipPlacement& p : g.foePlacements) {
        if (p.type == -1) {
            continue;
        }
        if (p.type < 0 || p.type > 2 ||
            (p.orientation != HORIZONTAL && p.orientation != VERTICAL)) {
            broken();
        }
        const int len = shipLength[static_cast<std::size_t>(p.type)];
        const int lastC = p.column + (p.orientation == HORIZONTAL ? len - 1 : 0);
        const int lastR = p.row + (p.orientation == HORIZONTAL ? 0 : len - 1);
        const bool old = p == ShipPlacement{Cruiser, HORIZONTAL, 0, 0};
        if (!old && (p.column < 0 || p.row < 0 || lastC >= n || lastR >= n)) {
            broken();
        }
    }
    if (session.messageText.size() > MESSAGE_TEXT_MAX) {
        broken();
    }
}

// The first byte picks the board size; the rest is the file.
template <class Read>
int fuzzExchange(const std::uint8_t* data, std::size_t size, ExchangeKind kind, Read read) {
    const int n = size > 0 ? 5 + data[0] % 6 : 10;
    if (size > 0) {
        ++data;
        --size;
    }
    RecordingNotices notices;
    NetSession session(scratchFolder(), notices, {}, 1);
    putFile(session.path(exchangeFileName(GOTE, kind)), data, size);
    Game g = sentinelGame(n);
    session.messageText = "old";
    if (!read(g, session)) {
        broken();  // an existing file is always read
    }
    checkGame(g, session);
    return 0;
}

}  // namespace vomakl::fuzz
