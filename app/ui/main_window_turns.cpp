// The match entry, the set-up and the turns as the main window hosts them, and the mouse
// that places the fleet and marks the targets.

#include "app/round_texts.h"
#include "app/setting_values.h"
#include "app/ui/main_window.h"
#include "app/ui/menu.h"
#include "game/computer/computer_opponent.h"
#include "net/lock_warning.h"
#include "net/match.h"
#include "net/peer_opponent.h"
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
    std::unique_ptr<Opponent> opponent = chooseOpponent();
    // Long before the first click and the end of the match, which must not wait for them.
    sound_->prepare();
    flow_.setUp({inputs_.tickCount, view_.dock, &view_, std::move(opponent)});
}

std::unique_ptr<Opponent> MainWindow::chooseOpponent() {
    if (session_.networkMode) {
        warnIfLocksStayLocal(session_);  // once; the player may go on all the same
        NetScreen& screen = *this;
        return std::make_unique<PeerOpponent>(session_, screen, [this] { return startPollTimer(); });
    }
    return std::make_unique<ComputerOpponent>(
        notices_, [this] { post(MSG_COMPUTER_VOLLEY); },
        [this](Game& game) { deduction_.chooseComputerVolley(game); },
        [this](Game& game, Notices& notices) { deduction_.placeComputerFleet(game, notices); });
}

void MainWindow::applyMenuStates() {
    applyMenuItemStates(*this, {game_.phase, flow_.opponentChats()});
}

// The set-up ---------------------------------------------------------------------------

void MainWindow::loadPlayerSettings() {
    const ScreenMetrics& m = app().metrics();
    const PlayerSettings stored = readPlayerSettings(settings_, m.screenWidth, m.screenHeight);
    toggles_.load(settings_);
    for (const ToggleRow& row : TOGGLES) {
        // A pair gets its one mark; the other item's mark is left as it is.
        const bool on = toggles_.on(row.toggle);
        if (row.offItem == 0) {
            checkMenuItem(row.item, on);
        } else {
            checkMenuItem(on ? row.item : row.offItem, true);
        }
    }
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
    view_.shading = deduction_.shading();
}

void MainWindow::showEmptyBoards() {
    // The choice made at the entry is known now: no message window against the computer.
    applyMenuStates();
    invalidate(true);
    updateNow();
}

void MainWindow::showDock() {
    applyMenuStates();  // おまかせ配置 can be chosen now
    const WindowRect b = fireButtonSetUpRect(mainRect_, metrics_, font_);
    fireButton_.move(b.x, b.y, b.width, b.height);
    fireButton_.setVisible(true);
    invalidate(true);
    updateNow();
    judgementPanel().place();
}

// The placement and the volleys --------------------------------------------------------

bool MainWindow::askPlacementDone() {
    // Only Yes counts as done; any other result of the box leaves the placement unconfirmed.
    return ui::messageBox(app(), this, "配置は完了しましたか"_sj, "VomakL", ui::BoxIcon::None,
                          ui::BoxButtons::YesNo) == ui::BoxResult::Yes;
}

bool MainWindow::startPollTimer() {
    // A false here means the player chose Cancel in the timer warning. The window is closed and
    // the flow gets false, as there is no timer to poll with.
    if (!startTimer(NETWORK_PERIOD_MS)) {
        close();
        return false;
    }
    return true;
}

void MainWindow::showMatchPanels() {
    applyMenuStates();
    balloon().show();
    judgementPanel().show();
}

void MainWindow::hideFireButton() {
    fireButton_.setVisible(false);
}

void MainWindow::roundStarted() {
    view_.updateCursor();  // from the fleet board to the radar board, or gone at the end
    const bool wasShown = view_.shading != nullptr;
    deduction_.roundStarted(game_);
    view_.shading = deduction_.shading();
    view_.legendArea = DeductionItems::legendArea(*this, panel_, fireButton_);
    if ((wasShown || view_.shading != nullptr) && pastPlacement(game_.phase)) {
        invalidate(true);
        updateNow();
    }
}

// Mouse --------------------------------------------------------------------------------

bool MainWindow::outsideWithoutCapture(Point p) const {
    // With a client area 400 wide, a point at x = 450 is ignored while nothing holds the capture,
    // but counts once this window holds it, so a ship dragged past the edge keeps following the
    // mouse.
    return !clientRect().contains(p) && app().captureWindow() != this;
}

void MainWindow::onLeftDown(Point p) {
    view_.mouseUsed();
    view_.pressed(p.x, p.y);
    if (game_.phase == PHASE_AIMING) {
        view_.markTarget(p.x, p.y);
        const int effect = game_.rand.next() >= 15000 ? 1 : 0;
        sound_->playEffect(effect, soundIsOn());
    } else if (game_.phase == PHASE_PLACEMENT) {
        view_.grabShip(p.x, p.y);
    }
}

void MainWindow::onMouseMove(Point p) {
    view_.pointAt(p.x, p.y);
    if (!outsideWithoutCapture(p)) {
        if (mouseMovedOn(p)) {
            view_.hideCursor();
        }
        view_.mouseMoved(p.x, p.y);
    }
}

// A release outside the window still ends a drag (the toolkit reports it to the window that
// saw the press): the ship cannot land there and glides home.
void MainWindow::onLeftUp(Point p) {
    // The drag is asked about before leftReleased is told of the release, which may end it; asked
    // afterwards, the capture could stay held.
    if (view_.dragActive()) {
        app().releaseCapture();
    }
    view_.leftReleased(!clientRect().contains(p));
}

void MainWindow::onRightDown(Point p) {
    const bool dragging = view_.dragActive();
    view_.mouseUsed();
    view_.pressed(p.x, p.y);
    if (game_.phase == PHASE_AIMING) {
        view_.unmarkTarget(p.x, p.y);
    } else if (game_.phase == PHASE_PLACEMENT && dragging) {
        view_.turnHeldShip();  // a quarter turn about the pointer
    }
}

// What the referee and the poll hand out -------------------------------------------------

void MainWindow::setRoundCaption(int round) {
    titleText_ = roundCaption(round);
    if (!isMinimised()) {
        setCaption(titleText_);
    }
}

void MainWindow::setFireButtonRound(int round) {
    fireButton_.setText(fireButtonText(round));
    const WindowRect b =
        fireButtonRoundRect(mainRect_, metrics_, font_, view_.geometry().fleetLeft());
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
    view_.cursorCellRedrawn(BoardSide::Radar, col, row);
}

void MainWindow::drawFleetShot(int col, int row, int round) {
    view_.drawFleetShot(col, row, round);
    view_.cursorCellRedrawn(BoardSide::Fleet, col, row);
}

void MainWindow::showHitReport(const RoundReport& report) {
    balloon().showHitReport(report);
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

bool MainWindow::balloonShowsMessage() const {
    return showsMessage(balloon_.content());
}

void MainWindow::showReceivedMessage(const ReceivedMessage& message) {
    balloon().showReceivedMessage(message);
    if (message.wav) {
        sound_->playReceivedWav(message.wavName, soundIsOn());
    }
}

}  // namespace vomakl
