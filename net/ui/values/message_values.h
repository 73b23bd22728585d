#pragma once
// The plain side of the chat windows: where the message window stands and how its controls
// lie, what a field of the message set dialog stores, where a dropped file lands, and the
// diagnostics window's texts.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/pull_on_screen.h"

namespace vomakl {

inline constexpr int MESSAGE_ROWS = 10;  // MES00 to MES09

// The registered messages in the player's section of the settings file, as the message
// window and the message set dialog see them (the main window stands the settings behind).
class MessageStore {
  public:
    virtual ~MessageStore() = default;
    // MESnn, at most 254 bytes (a 255-byte buffer); "" when missing.
    virtual std::string readMessage(int row) const = 0;
    // The writer with its retries and its failure report.
    virtual void writeMessage(int row, std::string_view cp932) = 0;
};

// Of the metrics, the layouts below take only the frame values F, G (dialog frame) and K
// (caption).

// The message window's outer rectangle: 33 character widths by the caption, two lines and
// ten dialog-frame heights, its bottom right corner on the main window's, pulled onto the
// screen.
WindowRect messageWindowRect(const WindowRect& main, int screenWidth, int screenHeight,
                             int charWidth, int lineHeight, const ScreenMetrics& f);

// Its three controls in client pixels, from its outer size Wm x Hm.
struct MessageWindowLayout {
    WindowRect list;    // 110, the opened drop-down
    WindowRect create;  // 130 "作成"
    WindowRect send;    // 100 "送信"
};
MessageWindowLayout messageWindowLayout(int outerWidth, int outerHeight, int charWidth,
                                        int lineHeight, const ScreenMetrics& f);

// The list's entries: the rows (0 to 9) of the non-empty messages, in key order.
std::vector<int> listedRows(const std::array<std::string, MESSAGE_ROWS>& messages);

// A field's text as "登録" stores it. A text ending in "wav" (any case) is a WAV message:
// only its bare file name is stored, and the file named by the whole text is copied into
// the program folder under that name.
struct StoredField {
    std::string value;                    // CP932, for MESnn
    std::optional<std::string> copyFrom;  // CP932, the file to copy (WAV messages)
};
StoredField storedField(std::string_view fieldCp932);

// The part after the last '/' or '\' (a path written on the other player's machine still
// gives its bare name); a double-byte character's second byte is never a separator.
std::string bareFileName(std::string_view cp932);

// A dropped file's point, given in the dialog's client pixels, on the screen as the game
// computes it: x + F + the window's left edge, y + K + 2G + its top edge.
Point dropScreenPoint(int clientX, int clientY, int windowLeft, int windowTop,
                      const ScreenMetrics& f);

// The diagnostics window's button texts for slots 0 to 4: "参加=%3d", "S配置=%3d",
// "G配置=%3d", "S弾=%3d", "G弾=%3d" (CP932). Other slots give "".
inline constexpr int DIAGNOSTIC_SLOTS = 5;
std::string slotDisplayText(int slot, std::int32_t value);

}  // namespace vomakl
