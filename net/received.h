#pragma once
// A received message as the balloon shows it, the waiting notices' texts, and the file a
// received WAV name may play.

#include <optional>
#include <string>
#include <string_view>

#include "net/session.h"

namespace vomakl {

struct ReceivedMessage {
    bool wav = false;     // a WAV message: wavName names the sound to play
    std::string wavName;  // CP932, as the sender registered it
};

// True when the text's last three bytes are W, A, V in any case (the dot is not looked at).
bool isWavMessage(std::string_view cp932);

// A message has been read into the session's messageText: a WAV message keeps its name here
// and messageText becomes "WAVE再生"; a chat text stays as it is.
ReceivedMessage takeReceivedMessage(NetSession& session);

const std::string& fleetWaitNoticeText();  // "相手が艦配置をしています。" (13 label widths)
const std::string& volleyWaitNoticeText();  // "相手が弾をセットしています。" (14 label widths)
const std::string& pleaseWaitText();  // "しばらくお待ちください。"
const std::string& wavPlayingText();  // "WAVE再生"

// The file a received WAV name may play: a bare file name in the program folder, as the
// sender copied it there. A name with a folder part ("/", "\", "." or "..") names no file,
// so the peer can never make us open anything outside the folder. The result is UTF-8.
std::optional<std::string> wavPathInFolder(const std::string& folder, std::string_view cp932Name);

}  // namespace vomakl
