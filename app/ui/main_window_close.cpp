// The end of a match and the closing steps, which every way of ending the run goes through,
// a new match included.

#include "app/settings.h"
#include "app/ui/main_window.h"
#include "app/ui/notice_dialog.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "sound/music.h"

namespace vomakl {

using namespace vomakl::literals;

void MainWindow::announceResult() {
    if (game_.phase != PHASE_GAME_OVER) {
        return;
    }
    noticeCaption_ = 2;
    view_.revealFoeFleet();
    std::string text;
    switch (game_.matchResult) {
        case RESULT_LOST:
            sound_->playMusic(MUSIC_LOST);
            text = "貴方の負けです"_sj;
            break;
        case RESULT_WON:
            sound_->playMusic(MUSIC_WON);
            text = "貴方の勝ちです"_sj;
            break;
        default:
            text = "両軍引き分けです"_sj;
            break;
    }
    showNotice(app(), *this, text, noticeCaption_, font_);
    postClose();
}

bool MainWindow::newMatchInterrupts(GamePhase phase) {
    return matchRunning(phase) && phase != PHASE_GAME_OVER;
}

void MainWindow::askNewMatch() {
    if (newMatchInterrupts(game_.phase) &&
        ui::messageBox(app(), app().focusWindow(), "対戦を中断して新しい対戦を始めますか？"_sj,
                       "VomakL：お知らせ"_sj, ui::BoxIcon::Information,
                       ui::BoxButtons::YesNo) != ui::BoxResult::Yes) {
        return;
    }
    // The run ends as by 終了; start-up starts the game again once the loop is over.
    newMatch_ = true;
    close();
}

void MainWindow::onClose() {
    if (closing_) {
        return;
    }
    closing_ = true;
    killTimer(MAIN_TIMER);
    flow_.close();
    if (const auto rwin = rwinValue(matchTable_.recordedRect())) {
        settings_.writeSetting(KEY_RWIN, *rwin);
    }
    sound_->closeEffects();
    if (sound_->musicOpen()) {
        sound_->playMusic(MUSIC_CLOSE);
    }
    flow_.leave();
    destroy();
}

void MainWindow::onDestroy() {
    if (inputs_.destroyed) {
        inputs_.destroyed();
    } else {
        app().postQuit(0);
    }
}

}  // namespace vomakl
