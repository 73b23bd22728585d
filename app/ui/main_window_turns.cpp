// The match entry, the set-up and the turns as the main window hosts them, and the mouse
// that places the fleet and marks the targets.

#include "app/setting_values.h"
#include "app/ui/main_window.h"
#include "app/ui/menu.h"
#include "game/computer/placement.h"
#include "game/computer/targeting.h"
#include "net/lock_warning.h"
#include "net/match.h"
#include "net/received.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"

namespace vomakl {

using namespace vomakl::literals;

void MainWindow::enterMatch() {
    if (game_.phase != PHASE_TITLE) {
        return;
    }
    openSlotFile(session_);
    const EntryOutcome entry = runMatchEntry(app(), *this, session_, inputs_.entry);
    if (entry.result != 1) {
        postClose();
        return;
    }
    settings_.setPlayerName(entry.playerName);
    if (session_.networkMode) {
        warnIfLocksStayLocal(session_);  // once; the player may go on all the same
    }
    // Long before the first click and the end of the match, which must not wait for them.
    sound_->prepare();
    flow_.setUp({inputs_.tickCount, view_.dock, &view_});
}

// The set-up ---------------------------------------------------------------------------

void MainWindow::loadPlayerSettings() {
    const ScreenMetrics& m = app().metrics();
    const PlayerSettings stored = readPlayerSettings(settings_, m.screenWidth, m.screenHeight);
    soundOn_ = stored.soundOn ? 1 : 0;
    checkMenuItem(soundOn_ == 1 ? SOUND_ON_ITEM : SOUND_OFF_ITEM, true);
    if (stored.boardColours) {
        const auto& c = *stored.boardColours;
        view_.colours.board = {c[0], c[1], c[2]};
        view_.colours.background = {c[3], c[4], c[5]};
    }
    std::string rwin = settings_.readSetting(SETTING_BUFFER, KEY_RWIN);
    if (rwin.empty()) {
        rwin = "0,0,0,0";
    }
    matchTable().placeForMatch(rwin, *this);
    view_.returnSpeed = stored.returnSpeed;
    messageWindow().refillMessageList();
    deduction_.load(settings_);
    checkMenuItem(MENU_DEDUCTION, deduction_.overlayOn());
    checkMenuItem(MENU_STRONG_COMPUTER, deduction_.strongOn());
    view_.shading = deduction_.shading();
}

void MainWindow::showEmptyBoards() {
    // The choice made at the entry is known now: no message window against the computer.
    applyMenuItemStates(*this, {game_.phase, session_.networkMode});
    invalidate(true);
    updateNow();
}

void MainWindow::placeOpponentFleet() {
    deduction_.placeComputerFleet(game_, notices_);
}

void MainWindow::showDock() {
    const WindowRect b = fireButtonSetUpRect(mainRect_, metrics_, font_);
    fireButton_.move(b.x, b.y, b.width, b.height);
    fireButton_.setVisible(true);
    invalidate(true);
    updateNow();
    judgementPanel().place();
}

// The placement and the volleys --------------------------------------------------------

bool MainWindow::askPlacementDone() {
    return ui::messageBox(app(), this, "配置は完了しましたか"_sj, "VomakL", ui::BoxIcon::None,
                          ui::BoxButtons::YesNo) == ui::BoxResult::Yes;
}

bool MainWindow::startPollTimer() {
    if (!startTimer(NETWORK_PERIOD_MS)) {
        close();
        return false;
    }
    return true;
}

void MainWindow::showMatchPanels() {
    applyMenuItemStates(*this, {game_.phase, session_.networkMode});
    balloon().show();
    judgementPanel().show();
}

void MainWindow::postComputerVolley() {
    post(MSG_COMPUTER_VOLLEY);
}

void MainWindow::hideFireButton() {
    fireButton_.setVisible(false);
}

void MainWindow::roundStarted() {
    const bool wasShown = view_.shading != nullptr;
    deduction_.roundStarted(game_);
    view_.shading = deduction_.shading();
    if ((wasShown || view_.shading != nullptr) && pastPlacement(game_.phase)) {
        invalidate(true);
        updateNow();
    }
}

// Mouse --------------------------------------------------------------------------------

bool MainWindow::outsideWithoutCapture(Point p) const {
    return !clientRect().contains(p) && app().captureWindow() != this;
}

void MainWindow::onLeftDown(Point p) {
    view_.pressed(p.x, p.y);
    if (game_.phase == PHASE_AIMING) {
        view_.markTarget(p.x, p.y);
        const int effect = game_.rand.next() >= 15000 ? 1 : 0;
        sound_->playEffect(effect, soundOn_ == 1);
    } else if (game_.phase == PHASE_PLACEMENT) {
        view_.grabShip(p.x, p.y);
    }
}

void MainWindow::onMouseMove(Point p) {
    if (!outsideWithoutCapture(p)) {
        view_.mouseMoved(p.x, p.y);
    }
}

// A release outside the window still ends a drag (the toolkit reports it to the window that
// saw the press): the ship cannot land there and glides home.
void MainWindow::onLeftUp(Point p) {
    if (view_.dragActive()) {
        app().releaseCapture();
    }
    view_.leftReleased(!clientRect().contains(p));
}

void MainWindow::onRightDown(Point p) {
    view_.pressed(p.x, p.y);
    if (game_.phase == PHASE_AIMING) {
        view_.unmarkTarget(p.x, p.y);
    }
}

// What the referee and the poll hand out -------------------------------------------------

void MainWindow::setTitle(const std::string& caption) {
    titleText_ = caption;
    if (!isMinimised()) {
        setCaption(caption);
    }
}

void MainWindow::setFireButtonText(const std::string& text) {
    fireButton_.setText(text);
    const WindowRect b =
        fireButtonRoundRect(mainRect_, metrics_, font_, game_.geometry.fleetLeft());
    fireButton_.move(b.x, b.y, b.width, b.height);
}

void MainWindow::repaintJudgementPanel() {
    judgementPanel().repaintNow();
}

void MainWindow::showFireButton() {
    fireButton_.setVisible(true);
}

void MainWindow::redrawRadarShot(int col, int row, int round) {
    view_.redrawRadarShot(col, row, round);
}

void MainWindow::drawFleetShot(int col, int row, int round) {
    view_.drawFleetShot(col, row, round);
}

void MainWindow::showHitReport() {
    balloon().showHitReport();
}

void MainWindow::repaintMatchTable() {
    matchTable().repaintNow();
}

void MainWindow::postMatchDecided() {
    post(MSG_MATCH_DECIDED);
}

void MainWindow::postPeerVolley() {
    post(MSG_PEER_VOLLEY);
}

void MainWindow::postFleetWaitNotice() {
    post(MSG_FLEET_WAIT_NOTICE);
}

void MainWindow::postVolleyWaitNotice() {
    post(MSG_VOLLEY_WAIT_NOTICE);
}

void MainWindow::hideBalloon() {
    balloon().hide();
}

void MainWindow::showReceivedMessage(const ReceivedMessage& message) {
    balloon().showReceivedMessage();
    if (message.wav) {
        sound_->playReceivedWav(message.wavName, soundOn_ == 1);
    }
}

}  // namespace vomakl
