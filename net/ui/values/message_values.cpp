/*
 * Computes the chat windows' geometry and texts from the values passed in, touching no window or
 * file. The message window's outer size, from messageWindowRect, is what messageWindowLayout
 * expects back as wm and hm.
 */
#include "net/ui/values/message_values.h"

#include <cstdio>

#include "net/received.h"
#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

WindowRect messageWindowRect(const WindowRect& main, int screenWidth, int screenHeight,
                             int charWidth, int lineHeight, const ScreenMetrics& f) {
    WindowRect r;
    r.width = 33 * charWidth;
    r.height = f.cyCaption + 2 * lineHeight + 10 * f.cyDlgFrame;
    r.x = pullOnScreen(main.x + main.width - r.width, r.width, screenWidth);
    r.y = pullOnScreen(main.y + main.height - r.height, r.height, screenHeight);
    return r;
}

MessageWindowLayout messageWindowLayout(int wm, int hm, int charWidth, int lineHeight,
                                        const ScreenMetrics& f) {
    // Only the caption is taken off. With hm from messageWindowRect, hc is two lines and ten frame
    // heights, so the buttons end two frame heights above hc.
    const int hc = hm - f.cyCaption;
    const int buttonWidth = 5 * charWidth + 2 * f.cxDlgFrame;
    const int buttonY = hc - 4 * f.cyDlgFrame - lineHeight;
    const int buttonHeight = lineHeight + 2 * f.cyDlgFrame;
    MessageWindowLayout l;
    l.list = {f.cxDlgFrame, f.cyDlgFrame, wm - 4 * f.cxDlgFrame, 10 * lineHeight};
    l.create = {4 * f.cxDlgFrame, buttonY, buttonWidth, buttonHeight};
    l.send = {wm - 4 * f.cxDlgFrame - buttonWidth, buttonY, buttonWidth, buttonHeight};
    return l;
}

std::vector<int> listedRows(const std::array<std::string, MESSAGE_ROWS>& messages) {
    std::vector<int> rows;
    // Empty rows close up, so a list position is not a row: with only rows 0 and 3 filled the
    // result is {0, 3}, and entry 1 stands for row 3.
    for (int k = 0; k < MESSAGE_ROWS; ++k) {
        if (!messages[static_cast<std::size_t>(k)].empty()) {
            rows.push_back(k);
        }
    }
    return rows;
}

std::string bareFileName(std::string_view t) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto b = static_cast<unsigned char>(t[i]);
        if (text::isLeadByte(b)) {
            // Skips the second byte, which in CP932 can have the value of '\\' and would otherwise
            // cut the name inside a character.
            ++i;
        } else if (b == '/' || b == '\\') {
            start = i + 1;
        }
    }
    return std::string(t.substr(start));
}

StoredField storedField(std::string_view field) {
    if (!isWavMessage(field)) {
        return {std::string(field), std::nullopt};
    }
    return {bareFileName(field), std::string(field)};
}

Point dropScreenPoint(int clientX, int clientY, int windowLeft, int windowTop,
                      const ScreenMetrics& f) {
    return {clientX + f.cxDlgFrame + windowLeft,
            clientY + f.cyCaption + 2 * f.cyDlgFrame + windowTop};
}

std::string slotDisplayText(int slot, std::int32_t value) {
    // The order is the slot numbering, and the pointers rely on each literal's string lasting for
    // the whole run.
    static const std::string* const labels[DIAGNOSTIC_SLOTS] = {
        &"参加="_sj, &"S配置="_sj, &"G配置="_sj, &"S弾="_sj, &"G弾="_sj};
    if (slot < 0 || slot >= DIAGNOSTIC_SLOTS) {
        return {};
    }
    // Room for any 32-bit value: the longest takes 11 characters and the terminator. The 3 is a
    // minimum width, so larger numbers are not cut.
    char number[16];
    std::snprintf(number, sizeof number, "%3d", static_cast<int>(value));
    return *labels[slot] + number;
}

}  // namespace vomakl
