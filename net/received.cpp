/*
 * Splits a received message into balloon text and sound name, and checks such a name before it
 * becomes a path. The checks run on the CP932 bytes, so the conversion to UTF-8 comes last.
 */
#include "net/received.h"

#include "platform/files/shared_file.h"
#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

const std::string& fleetWaitNoticeText() {
    return "相手が艦配置をしています。"_sj;
}
const std::string& volleyWaitNoticeText() {
    return "相手が弾をセットしています。"_sj;
}
const std::string& pleaseWaitText() {
    return "しばらくお待ちください。"_sj;
}
const std::string& wavPlayingText() {
    return "WAVE再生"_sj;
}

bool isWavMessage(std::string_view t) {
    // Keeps n - 3 below from wrapping round; three bytes are enough, so "wav" alone counts.
    if (t.size() < 3) {
        return false;
    }
    const std::size_t n = t.size();
    return text::asciiUpper(t[n - 3]) == 'W' && text::asciiUpper(t[n - 2]) == 'A' &&
           text::asciiUpper(t[n - 1]) == 'V';
}

ReceivedMessage takeReceivedMessage(NetSession& session) {
    ReceivedMessage m;
    if (isWavMessage(session.messageText)) {
        m.wav = true;
        // The name is saved first, because messageText is then overwritten.
        m.wavName = session.messageText;
        session.messageText = wavPlayingText();
    }
    return m;
}

std::optional<std::string> wavPathInFolder(const std::string& folder, std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto b = static_cast<unsigned char>(name[i]);
        // A lead byte at the very end moves i past the size, which just ends the loop.
        if (text::isLeadByte(b)) {
            ++i;  // a trail byte may be 0x5C without being a folder separator
            continue;
        }
        if (b == '/' || b == '\\' || b == '\0') {
            return std::nullopt;
        }
    }
    return files::joinPath(folder, text::toUtf8(name));
}

}  // namespace vomakl
