#pragma once
// What a received message and a waiting notice do to the balloon's state; the screen then
// places, shows and repaints the balloon (and plays a WAV message).

#include <optional>
#include <string>
#include <string_view>

#include "game/state.h"

namespace vomakl {

struct ReceivedMessage {
    bool wav = false;     // a WAV message: wavName names the sound to play
    std::string wavName;  // CP932, as the sender registered it
};

// True when the text's last three bytes are W, A, V in any case (the dot is not looked at).
bool isWavMessage(std::string_view cp932);

// A message has been read into messageText: a WAV message becomes "WAVE再生" in the WAV
// mode with one line; a chat text is shown in the text mode with length / 24 + 1 lines, at
// most 3.
ReceivedMessage applyReceivedMessage(Game& game);

// A waiting notice: the notice mode with two lines, the notice and "しばらくお待ちください。".
void applyBalloonNotice(Game& game, std::string_view notice);

const std::string& fleetWaitNoticeText();  // "相手が艦配置をしています。" (13 label widths)
const std::string& volleyWaitNoticeText();  // "相手が弾をセットしています。" (14 label widths)
const std::string& pleaseWaitText();  // "しばらくお待ちください。"
const std::string& wavPlayingText();  // "WAVE再生"

// The file a received WAV name may play: a bare file name in the program folder, as the
// sender copied it there. A name with a folder part ("/", "\", "." or "..") names no file,
// so the peer can never make us open anything outside the folder. The result is UTF-8.
std::optional<std::string> wavPathInFolder(const std::string& folder, std::string_view cp932Name);

}  // namespace vomakl
