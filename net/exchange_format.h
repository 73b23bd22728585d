#pragma once
// The byte layout of the exchange files: a 12-byte header and a fixed-size body holding a
// zero-terminated text, the remaining bytes zero. Grids travel as "%2d," values in row
// order; the reader splits at commas. Everything here is plain and works on memory only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/state.h"

namespace vomakl {

enum class ExchangeKind { Fleet, Volley, Message };

inline constexpr std::size_t EXCHANGE_HEADER_SIZE = 12;
inline constexpr std::size_t GRID_BODY_SIZE = 512;
inline constexpr std::size_t MESSAGE_BODY_SIZE = 256;
inline constexpr std::size_t MESSAGE_TEXT_MAX = 255;  // bytes of text in the message body
inline constexpr std::size_t GRID_FILE_SIZE = EXCHANGE_HEADER_SIZE + GRID_BODY_SIZE;        // 524
inline constexpr std::size_t MESSAGE_FILE_SIZE = EXCHANGE_HEADER_SIZE + MESSAGE_BODY_SIZE;  // 268

// Four values per ship record, nine records, after the grid of a fleet file.
inline constexpr int FLEET_RECORD_VALUES = 4 * MAX_SHIPS;

std::string_view exchangeHeader(
    ExchangeKind kind);  // "VOMAK-JINKEI", "VOMAK-TAMA'S", "VOMAK-MESAGE"
std::size_t exchangeBodySize(ExchangeKind kind);
// "SENTE.kan", "GOTE.BMB", "SENTE.mes" and so on.
std::string exchangeFileName(int role, ExchangeKind kind);

// The N x N values of a grid in row order, each as "%2d,".
std::string gridText(const Grid& grid, int n);
// A fleet file's text: the grid text of myFleet, then type, orientation, column and row of
// the nine own placements (the board notes them from its sprites, empty records too).
std::string fleetText(const Game& game);
std::string volleyText(const Game& game);

// The whole file: header, then the text in a zero-filled body (a text longer than the body
// allows is cut so that its terminator still fits).
std::string exchangeImage(ExchangeKind kind, std::string_view text);

// One comma-separated part of a body text. valid is false when the part has no digits
// after its leading white space and optional sign; a number too large saturates.
struct BodyValue {
    std::int32_t value = 0;
    bool valid = false;
};

// The parts of a body: the text ends at its first zero byte or at the end of the bytes
// given, never beyond; a run of commas is one separator. At most maxValues parts.
std::vector<BodyValue> bodyValues(std::string_view body, std::size_t maxValues);

// Applies a peer's volley to foeShots: the i-th value goes to the i-th cell in row order
// when it is a shot value (-1 to 30); any other cell keeps its content.
void applyVolleyBody(Game& game, std::string_view body);
// Applies a peer's fleet: grid values -1 to 2 into foeFleet, then the nine records into
// foePlacements. A record is taken only when all four values arrived; an empty record (type
// -1) only empties the entry; a ship needs type 0 to 2, orientation 0 or 1 and every cell on
// the board. Anything else keeps the old content.
void applyFleetBody(Game& game, std::string_view body);
// A message body as the new messageText: up to the first zero byte, at most 255 bytes.
std::string messageFromBody(std::string_view body);

}  // namespace vomakl
