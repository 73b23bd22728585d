#include "app/ui/main_window.h"

#include <utility>

#include "app/setting_values.h"
#include "app/ui/menu.h"
#include "app/ui/notice_dialog.h"
#include "app/ui/settings_commands.h"
#include "board/dock.h"
#include "board/sprites.h"
#include "game/computer/placement.h"
#include "game/computer/targeting.h"
#include "game/rules.h"
#include "game/ui/judgement_values.h"
#include "game/volley.h"
#include "net/lock_warning.h"
#include "net/match.h"
#include "net/received.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "screen/ui/placement.h"

namespace vomakl {

using namespace vomakl::literals;

namespace {

constexpr ui::PointerShape GAME_POINTER{"Vomakcur", 15, 15};
constexpr int SOUND_ON_ITEM = 149;
constexpr int SOUND_OFF_ITEM = 150;

RunInputs withDefaults(RunInputs in) {
    if (!in.tickCount) {
        in.tickCount = [] { return clock::tickCount(); };
    }
    if (!in.sleep) {
        in.sleep = [](int ms) { clock::sleepMs(ms); };
    }
    in.entry.commandLineName = in.commandLine.commandLineName;
    return in;
}

}  // namespace

MainWindow::MainWindow(ui::Application& app, RunInputs inputs, Notices& notices)
    : ui::Window(app),
      inputs_(withDefaults(std::move(inputs))),
      notices_(notices),
      settings_(inputs_.paths.settingsFilePath, game_.rand, notices, inputs_.sleep),
      session_(inputs_.paths.programFolder, notices, inputs_.sleep,
               inputs_.tickCount() ^ 0x5bd1e995u),
      view_(*this, game_, sheet_),
      balloon_(app, game_),
      matchTable_(app, game_),
      panel_(app, game_),
      messageStore_(settings_),
      messageInputs_{messageStore_, inputs_.paths.programFolder,
                     [this](std::string_view name) {
                         sound_->playWavFile(name, soundOn_ == 1);
                     }},
      messageWindow_(app, game_, session_, messageInputs_),
      diagnostics_(app, game_, session_),
      titleText_("Vomak") {
    game_.testMode = inputs_.commandLine.testMode;
    view_.playEffect = [this](int effect) {
        sound_->playEffect(effect, soundOn_ == 1);
    };
    view_.restorePointer = [this] { setPointer(GAME_POINTER); };
    view_.repaintJudgementPanel = [this] { panel_.repaintNow(); };
    // The settling time of a volley is counted in the ticks of the network poll's timer.
    session_.tickCount = [this] { return this->app().tickCount(); };
}

MainWindow::~MainWindow() = default;

bool MainWindow::start() {
    const ScreenMetrics& m = app().metrics();
    metrics_ = m;
    game_.phase = PHASE_OPENING;
    BoardGeometry& g = game_.geometry;
    g.cellSize = cellSizeForScreen(m.screenWidth);
    g.cyFrame = m.cyFrame;
    game_.setRules(readRules(inputs_.paths.settingsFilePath));
    // The start values of the font metrics are in force for the window's own size.
    mainRect_ = mainWindowRect(metrics_, g.cellSize, game_.rules);
    view_.dock.cxDlgFrame = m.cxDlgFrame;
    view_.dock.mainWidth = mainRect_.width;

    ui::WindowStyle style;
    style.kind = ui::WindowKind::Main;
    style.background = ui::WHITE;
    style.menu = vomakMenu();
    if (!create(style, "VomakL", mainRect_.x, mainRect_.y, mainRect_.width, mainRect_.height)) {
        return false;
    }
    setIcon("VOMAKICON");
    setPointer(GAME_POINTER);
    setInputMethodEnabled(false);
    show();
    updateNow();

    const WindowRect mw = messageWindowRect(mainRect_, m.screenWidth, m.screenHeight,
                                            font_.charWidth, font_.lineHeight, m);
    if (!messageWindow_.create(*this, mw) || !balloon_.create(*this) ||
        !matchTable_.create(*this) || !panel_.create(*this) ||
        (game_.testMode && !diagnostics_.create(*this))) {
        destroy();
        return false;
    }
    return true;
}

bool MainWindow::onCreate() {
    BoardGeometry& g = game_.geometry;
    sheet_ = loadShipSheet(g.cellSize);
    title_.load();

    const ui::TextMetrics tm = canvas().textMetrics();
    font_.charWidth = tm.averageCharWidth;
    font_.labelWidth = 2 * tm.averageCharWidth;
    font_.lineHeight = tm.height + tm.externalLeading;
    g.charWidth = font_.charWidth;
    g.labelWidth = font_.labelWidth;
    g.lineHeight = font_.lineHeight;

    game_.setRules(readRules(inputs_.paths.settingsFilePath));

    const WindowRect b = fireButtonRect(mainRect_, metrics_, font_);
    // The button hides at a volley and is back before a double click's second click comes:
    // that click must not fire the next round.
    fireButton_ = addControl({FIRE_BUTTON, ui::ControlKind::PushButton, "配置完了",
                              ui::style::HIDDEN | ui::style::SINGLE_CLICK, b.x, b.y, b.width,
                              b.height});

    applyMenuItemStates(*this, {game_.phase, session_.networkMode});
    return startTimer(OPENING_PERIOD_MS);
}

bool MainWindow::startTimer(int periodMs) {
    while (!setTimer(MAIN_TIMER, periodMs)) {
        if (ui::messageBox(app(), nullptr, "時計またはタイマーを使いすぎています"_sj,
                           "VomakL：警告"_sj, ui::BoxIcon::Warning,
                           ui::BoxButtons::RetryCancel) != ui::BoxResult::Retry) {
            return false;
        }
    }
    return true;
}

// Painting -----------------------------------------------------------------------------

void MainWindow::onEraseBackground(ui::Canvas& canvas) {
    const ui::Colour c = game_.phase <= PHASE_TITLE ? TITLE_BACKGROUND
                                                    : colourRef(view_.colours.background);
    const ui::Brush old = canvas.selectBrush({c});
    canvas.patBlt(0, 0, canvas.width(), canvas.height());
    canvas.selectBrush(old);
}

void MainWindow::onPaint(ui::Canvas& canvas) {
    if (game_.phase <= PHASE_TITLE) {
        title_.paint(canvas, clientRect().width());
        return;
    }
    view_.paint(canvas, game_.phase);
}

void MainWindow::onSize(ui::SizeKind kind, int clientWidth, int clientHeight) {
    ui::Window::onSize(kind, clientWidth, clientHeight);
    setCaption(kind == ui::SizeKind::Minimised ? std::string("Vomak") : titleText_);
}

// The opening and the network poll -----------------------------------------------------

void MainWindow::onTimer(int id) {
    if (id != MAIN_TIMER) {
        return;
    }
    if (game_.phase == PHASE_OPENING) {
        const TitleScreen::Tick t = title_.openingTick(clientRect().width());
        if (t.openingDone) {
            killTimer(MAIN_TIMER);
            game_.phase = PHASE_TITLE;
            post(MSG_OPENING_DONE);
        } else {
            invalidate(t.band, true);
        }
        return;
    }
    if (game_.phase >= PHASE_SETUP && game_.phase < PHASE_CLOSING) {
        networkPoll(game_, session_, *this);
    }
}

// Numbered messages --------------------------------------------------------------------

void MainWindow::onMessage(int message, std::intptr_t w, std::intptr_t l) {
    if (closing_ && message != MM_WOM_DONE) {
        return;  // posted before the close, handled after it: nothing is left to act on
    }
    switch (message) {
    case MSG_OPENING_DONE:
        invalidate(true);
        post(MSG_ENTER_MATCH);
        break;
    case MSG_ENTER_MATCH:
        enterMatch();
        break;
    case MSG_COMPUTER_VOLLEY:
        deduction_.chooseComputerVolley(game_);
        resolveVolley(game_, *this);
        roundStarted();
        break;
    case MSG_PEER_VOLLEY:
        takePeerVolley(game_, session_, *this);
        roundStarted();
        break;
    case MSG_FLEET_WAIT_NOTICE:
        balloon_.showBalloonNotice(fleetWaitNoticeText(), 13);
        break;
    case MSG_VOLLEY_WAIT_NOTICE:
        balloon_.showBalloonNotice(volleyWaitNoticeText(), 14);
        break;
    case MSG_MATCH_DECIDED:
        announceResult();
        break;
    case MM_WOM_DONE:
        sound_->soundDone(static_cast<std::uint32_t>(w));
        break;
    default:
        ui::Window::onMessage(message, w, l);
        break;
    }
}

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
    setUpGame();
}

void MainWindow::setUpGame() {
    // Long before the first click and the end of the match, which must not wait for them.
    sound_->prepare();
    if (!game_.testMode) {
        game_.rand.seed(inputs_.tickCount());
    }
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
    matchTable_.placeForMatch(rwin, *this);
    view_.returnSpeed = stored.returnSpeed;
    messageWindow_.refillMessageList();
    deduction_.load(settings_);
    checkMenuItem(MENU_DEDUCTION, deduction_.overlayOn());
    checkMenuItem(MENU_STRONG_COMPUTER, deduction_.strongOn());
    view_.shading = deduction_.shading();
    resetMatchState(game_);

    game_.phase = PHASE_SETUP;
    // The choice made at the entry is known now: no message window against the computer.
    applyMenuItemStates(*this, {game_.phase, session_.networkMode});
    invalidate(true);
    updateNow();

    view_.layoutDock();
    initialVolleySizes(game_);
    if (!session_.networkMode) {
        drawComputerStyles(game_);
        placeComputerFleet(game_, notices_);
    }

    const WindowRect b = fireButtonSetUpRect(mainRect_, metrics_, font_);
    fireButton_.move(b.x, b.y, b.width, b.height);
    fireButton_.setVisible(true);

    game_.phase = PHASE_PLACEMENT;
    invalidate(true);
    updateNow();
    panel_.place();
}

// The fire button ----------------------------------------------------------------------

void MainWindow::onCommand(int id, int code) {
    if (id == FIRE_BUTTON) {
        fire();
        return;
    }
    menuCommand(id, code);
}

void MainWindow::fire() {
    if (game_.phase == PHASE_PLACEMENT) {
        confirmPlacement();
    } else if (game_.phase == PHASE_AIMING) {
        confirmVolley();
    }
}

void MainWindow::confirmPlacement() {
    if (!placementComplete(game_)) {
        return;
    }
    if (ui::messageBox(app(), this, "配置は完了しましたか"_sj, "VomakL", ui::BoxIcon::None,
                       ui::BoxButtons::YesNo) != ui::BoxResult::Yes) {
        return;
    }
    // The answer came from a nested loop: the window may be closing by now.
    if (game_.phase != PHASE_PLACEMENT) {
        return;
    }
    if (session_.networkMode) {
        if (!startTimer(NETWORK_PERIOD_MS)) {
            close();
            return;
        }
        sendFleet(game_, session_);
    } else {
        game_.phase = PHASE_AIMING;
    }
    applyMenuItemStates(*this, {game_.phase, session_.networkMode});
    balloon_.show();
    panel_.show();
    startRound(game_, *this);
    roundStarted();
}

void MainWindow::confirmVolley() {
    if (session_.networkMode) {
        sendVolley(game_, session_);
    } else {
        post(MSG_COMPUTER_VOLLEY);
    }
    game_.phase = PHASE_WAIT_VOLLEY;
    fireButton_.setVisible(false);
}

// The end of a match -------------------------------------------------------------------

void MainWindow::announceResult() {
    if (game_.phase != PHASE_GAME_OVER) {
        return;
    }
    noticeCaption_ = 2;
    view_.revealFoeFleet();
    switch (game_.matchResult) {
    case RESULT_LOST:
        sound_->playMusic(0);
        game_.messageText = "貴方の負けです"_sj;
        break;
    case RESULT_WON:
        sound_->playMusic(1);
        game_.messageText = "貴方の勝ちです"_sj;
        break;
    default:
        game_.messageText = "両軍引き分けです"_sj;
        break;
    }
    showNotice(app(), *this, game_.messageText, noticeCaption_, font_);
    postClose();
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

// The menu -----------------------------------------------------------------------------

void MainWindow::menuCommand(int id, int code) {
    switch (id) {
    case MENU_ABOUT:
        showAbout(app(), *this);
        break;
    case MENU_MATCH_TABLE:
        if (!matchTable_.isVisible()) {
            matchTable_.show();
            matchTableShown_ = true;
        } else {
            matchTable_.hide();
            matchTableShown_ = false;
        }
        setMenuItemText(MENU_MATCH_TABLE, matchTableItemText(matchTableShown_));
        break;
    case MENU_EXIT:
        if (ui::messageBox(app(), app().focusWindow(), "ゲームを終了します"_sj,
                           "VomakL：お知らせ"_sj, ui::BoxIcon::Information,
                           ui::BoxButtons::YesNo) == ui::BoxResult::Yes) {
            close();
        }
        break;
    case MENU_SHOW_MESSAGE_WINDOW:
        messageWindowShown_ = !messageWindow_.isVisible();
        if (messageWindowShown_) {
            messageWindow_.show();
        } else {
            messageWindow_.hide();
        }
        setMenuItemText(MENU_SHOW_MESSAGE_WINDOW, messageWindowItemText(messageWindowShown_));
        break;
    case MENU_SOUND_ON:
    case MENU_SOUND_OFF:
        toggleSound();
        break;
    case MENU_HELP:
        app().showHelp(inputs_.paths.helpFilePath);
        break;
    case MENU_DEDUCTION:
        deduction_.toggleOverlay(settings_);
        checkMenuItem(MENU_DEDUCTION, deduction_.overlayOn());
        roundStarted();
        break;
    case MENU_STRONG_COMPUTER:
        deduction_.toggleStrong(settings_);
        checkMenuItem(MENU_STRONG_COMPUTER, deduction_.strongOn());
        break;
    default:
        if (!runSettingsCommand(id, {app(), *this, view_, settings_, game_.rules, notices_})) {
            ui::Window::onCommand(id, code);
        }
        break;
    }
}

void MainWindow::toggleSound() {
    soundOn_ = soundOn_ == 1 ? 0 : 1;
    checkMenuItem(SOUND_ON_ITEM, soundOn_ == 1);
    checkMenuItem(SOUND_OFF_ITEM, soundOn_ != 1);
    settings_.writeSetting(KEY_SOUND, std::to_string(soundOn_));
}

void MainWindow::roundStarted() {
    const bool wasShown = view_.shading != nullptr;
    deduction_.roundStarted(game_);
    view_.shading = deduction_.shading();
    if ((wasShown || view_.shading != nullptr) && game_.phase > PHASE_PLACEMENT) {
        invalidate(true);
        updateNow();
    }
}

// Closing ------------------------------------------------------------------------------

void MainWindow::onClose() {
    if (closing_) {
        return;
    }
    closing_ = true;
    killTimer(MAIN_TIMER);
    game_.phase = PHASE_CLOSING;
    if (const auto rwin = rwinValue(matchTable_.recordedRect())) {
        settings_.writeSetting(KEY_RWIN, *rwin);
    }
    sound_->closeEffects();
    if (sound_->musicOpen()) {
        sound_->playMusic(-1);
    }
    closeSlotFile(session_);
    destroy();
}

void MainWindow::onDestroy() {
    if (inputs_.destroyed) {
        inputs_.destroyed();
    } else {
        app().postQuit(0);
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
    const WindowRect b = fireButtonRoundRect(mainRect_, metrics_, font_, game_.geometry.fleetLeft());
    fireButton_.move(b.x, b.y, b.width, b.height);
}

void MainWindow::repaintJudgementPanel() {
    panel_.repaintNow();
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
    balloon_.showHitReport();
}

void MainWindow::repaintMatchTable() {
    matchTable_.repaintNow();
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
    balloon_.hide();
}

void MainWindow::showReceivedMessage(const ReceivedMessage& message) {
    balloon_.showReceivedMessage();
    if (message.wav) {
        sound_->playReceivedWav(message.wavName, soundOn_ == 1);
    }
}

}  // namespace vomakl
