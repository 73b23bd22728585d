/*
 * Turns grids, ship records and messages into the bytes of an exchange file, and a received body
 * back into game state. On the way out the text is built value by value and exchangeImage puts it
 * behind the header; on the way in bodyValues splits the text and the apply functions check each
 * value or record before storing it. Values carry no position of their own, so writer and reader
 * must agree on the board size and on the order of the values.
 */
#include "net/exchange_format.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace vomakl {
namespace {

void appendValue(std::string& out, int v) {
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%2d,", v);
    if (n > 0) {
        // snprintf returns the length it wanted, not what it stored, so the count is capped at
        // what the buffer can hold.
        out.append(buf, static_cast<std::size_t>(std::min(n, static_cast<int>(sizeof buf) - 1)));
    }
}

int boardOf(const Game& game) {
    // Keeps n x n cells inside the grid for writing and reading alike; a negative size becomes an
    // empty board.
    return std::clamp(game.boardSize(), 0, GRID_SIZE);
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Characters after the digits are ignored: " 7" and "7x" both give 7, while "-" has no digit and
// stays invalid.
BodyValue convert(std::string_view part) {
    std::size_t i = 0;
    while (i < part.size() && isSpace(part[i])) {
        ++i;
    }
    bool negative = false;
    if (i < part.size() && (part[i] == '+' || part[i] == '-')) {
        negative = part[i] == '-';
        ++i;
    }
    BodyValue v;
    std::int64_t magnitude = 0;
    // One above the largest int32, so that -2147483648 can still be reached. Capping at each digit
    // keeps the 64-bit product from overflowing, however long the number is.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    while (i < part.size() && part[i] >= '0' && part[i] <= '9') {
        v.valid = true;
        magnitude = std::min(limit, magnitude * 10 + (part[i] - '0'));
        ++i;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    v.value = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(signedValue, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
    return v;
}

bool inRange(const BodyValue& v, int lo, int hi) {
    return v.valid && v.value >= lo && v.value <= hi;
}

// Row order: value i is cell (i % n, i / n).
template <class Accept>
void applyGrid(Grid& grid, int n, const std::vector<BodyValue>& values, Accept accept) {
    const std::size_t cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    for (std::size_t i = 0; i < cells && i < values.size(); ++i) {
        // A refused value still uses up its index, so the values after it land in their own cells.
        // With n = 0 the loop never runs and nothing is divided by zero.
        if (accept(values[i])) {
            grid.at(static_cast<int>(i) % n, static_cast<int>(i) / n) = values[i].value;
        }
    }
}

bool shipOnBoard(int type, int orientation, int column, int row, int n) {
    // The type indexes the table, so the caller must have checked its range.
    const int len = shipLength[static_cast<std::size_t>(type)];
    if (column < 0 || row < 0) {
        return false;
    }
    if (orientation == HORIZONTAL) {
        // Subtracting the length avoids an overflow that column + len could have with a huge
        // received column. On a board of 10 a ship of length 4 may start at columns 0 to 6.
        return column <= n - len && row < n;
    }
    return row <= n - len && column < n;
}

}  // namespace

// Each text is exactly EXCHANGE_HEADER_SIZE characters long; exchangeImage copies it whole and
// without a terminator.
std::string_view exchangeHeader(ExchangeKind kind) {
    switch (kind) {
        case ExchangeKind::Fleet:
            return "VOMAK-JINKEI";
        case ExchangeKind::Volley:
            return "VOMAK-TAMA'S";
        case ExchangeKind::Message:
            break;
    }
    return "VOMAK-MESAGE";
}

std::size_t exchangeBodySize(ExchangeKind kind) {
    return kind == ExchangeKind::Message ? MESSAGE_BODY_SIZE : GRID_BODY_SIZE;
}

std::string exchangeFileName(int role, ExchangeKind kind) {
    std::string name = role == 0 ? "SENTE" : "GOTE";
    switch (kind) {
        case ExchangeKind::Fleet:
            return name + ".kan";
        case ExchangeKind::Volley:
            return name + ".BMB";
        case ExchangeKind::Message:
            break;
    }
    return name + ".mes";
}

std::string gridText(const Grid& grid, int n) {
    n = std::clamp(n, 0, GRID_SIZE);
    std::string out;
    // Three bytes per value hold for one or two characters and the comma; wider values only make
    // the string grow.
    out.reserve(static_cast<std::size_t>(n * n * 3));
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            appendValue(out, grid.at(c, r));
        }
    }
    return out;
}

std::string fleetText(const Game& game) {
    std::string out = gridText(game.myFleet, boardOf(game));
    // applyFleetBody finds the records by counting values, so their order and number here must
    // match what it expects.
    for (const ShipPlacement& p : game.ownPlacements) {
        appendValue(out, p.type);
        appendValue(out, p.orientation);
        appendValue(out, p.column);
        appendValue(out, p.row);
    }
    return out;
}

std::string volleyText(const Game& game) {
    return gridText(game.myShots, boardOf(game));
}

std::string exchangeImage(ExchangeKind kind, std::string_view text) {
    const std::size_t body = exchangeBodySize(kind);
    std::string image(EXCHANGE_HEADER_SIZE + body, '\0');
    const std::string_view header = exchangeHeader(kind);
    std::copy(header.begin(), header.end(), image.begin());
    // When there is no zero byte, find returns npos and the body limit decides. The last byte of
    // the body always stays zero: a message keeps at most 255 of its 256 bytes.
    text = text.substr(0, std::min(text.find('\0'), body - 1));
    std::copy(text.begin(), text.end(), image.begin() + EXCHANGE_HEADER_SIZE);
    return image;
}

std::vector<BodyValue> bodyValues(std::string_view body, std::size_t maxValues) {
    body = body.substr(0, body.find('\0'));
    std::vector<BodyValue> values;
    std::size_t pos = 0;
    while (pos < body.size() && values.size() < maxValues) {
        // Empty parts vanish, so "1,,2" gives two values and the 2 moves up one place; a part of
        // blanks yields an invalid value and holds its place.
        if (body[pos] == ',') {
            ++pos;
            continue;
        }
        const std::size_t end = std::min(body.find(',', pos), body.size());
        values.push_back(convert(body.substr(pos, end - pos)));
        pos = end;
    }
    return values;
}

void applyVolleyBody(Game& game, std::string_view body) {
    const int n = boardOf(game);
    const auto values = bodyValues(body, static_cast<std::size_t>(n * n));
    applyGrid(game.foeShots, n, values,
              [](const BodyValue& v) { return inRange(v, -1, MAX_ROUNDS); });
}

void applyFleetBody(Game& game, std::string_view body) {
    const int n = boardOf(game);
    const std::size_t cells = static_cast<std::size_t>(n * n);
    const auto values = bodyValues(body, cells + FLEET_RECORD_VALUES);
    applyGrid(game.foeFleet, n, values,
              [](const BodyValue& v) { return inRange(v, -1, SHIP_TYPES - 1); });
    for (std::size_t k = 0; k < static_cast<std::size_t>(MAX_SHIPS); ++k) {
        // On a board of 10, record 2 starts at value 100 + 4 * 2 = 108 and ends at 111.
        const std::size_t base = cells + 4 * k;
        if (base + 3 >= values.size()) {
            // Records already taken stay applied when the text ends early.
            break;
        }
        const BodyValue& type = values[base];
        const BodyValue& orientation = values[base + 1];
        const BodyValue& column = values[base + 2];
        const BodyValue& row = values[base + 3];
        ShipPlacement& p = game.foePlacements[k];
        if (inRange(type, -1, -1)) {
            p.type = -1;  // no ship: its position means nothing
            continue;
        }
        // The type test must come before shipOnBoard, which uses the type as an index.
        if (!inRange(type, 0, SHIP_TYPES - 1) || !inRange(orientation, HORIZONTAL, VERTICAL) ||
            !column.valid || !row.valid ||
            !shipOnBoard(type.value, orientation.value, column.value, row.value, n)) {
            continue;
        }
        p = {type.value, orientation.value, column.value, row.value};
    }
}

std::string messageFromBody(std::string_view body) {
    body = body.substr(0, body.find('\0'));
    return std::string(body.substr(0, std::min(body.size(), MESSAGE_TEXT_MAX)));
}

}  // namespace vomakl
