/*
 * Turns the fault that ended a playback attempt into the Japanese text WavePlayer::report hands to
 * the warning box.
 */
#include "sound/wave_faults.h"

#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

const std::string& faultText(WaveFault f) {
    // With no default label, a compiler can warn when a new WaveFault has no case here.
    switch (f) {
        case WaveFault::NONE:
            break;
        // Also covers the empty path pathOf gives for an empty or refused name, where no file was
        // tried.
        case WaveFault::OPEN:
            return "ファイルを開けません。"_sj;
        case WaveFault::NOT_WAVE:
            return "指定したファイルは、WAVEファイルではありません。"_sj;
        case WaveFault::NO_FORMAT:
            return "WAVEファイルが壊れています。"_sj;
        case WaveFault::FORMAT_SHORT:
            return "形式チャンクを読み取れません。"_sj;
        case WaveFault::NOT_PCM:
            return "ＰＣＭファイルではありません"_sj;
        case WaveFault::CANNOT_PLAY:
            return "ウェーブフォーム出力デバイスは、この形式を再生できません。"_sj;
        case WaveFault::NO_DATA:
            return "WAVEファイルにデータチャンクがありません"_sj;
        case WaveFault::EMPTY_DATA:
            return "データチャンクにデータがありません"_sj;
        case WaveFault::DEVICE_ID:
            return "ウェーブ出力デバイスＩＤが不正です"_sj;
        case WaveFault::DEVICE_ALLOCATED:
            return "指定リソースは既に割り付けられています。"_sj;
        case WaveFault::DEVICE_MEMORY:
            return "メモリの割り当てまたはロックができません。"_sj;
        case WaveFault::DEVICE_OPEN:
            return "ウェーブフォーム出力デバイスを開けません。"_sj;
        case WaveFault::DATA_MEMORY:
            return "メモリが足りません"_sj;
        case WaveFault::DATA_SHORT:
            return "データチャンクを読み取れません。"_sj;
        case WaveFault::OUTPUT:
            return "デバイスへの出力に失敗しました。"_sj;
    }
    // Static because a reference is returned: an automatic string would be destroyed before the
    // caller read it.
    static const std::string none;
    return none;
}

}  // namespace vomakl
