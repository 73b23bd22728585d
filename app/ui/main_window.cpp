/*
 * Makes the main window, runs its one timer and sends messages and commands to their handlers.
 * start() fixes the geometry and creates the window; onCreate() measures the font, adds the fire
 * button and starts the timer. The ticks first play the title, whose end leads through two posted
 * messages to enterMatch(); a network match starts the same timer again at a slower period to
 * drive flow_.tick(). The steps depend on each other: the window needs the cell size and rules,
 * and the secondary windows need the font measured in onCreate().
 */
#include "app/ui/main_window.h"

#include <utility>

#include "app/ui/menu.h"
#include "app/ui/notice_dialog.h"
#include "app/ui/settings_commands.h"
#include "board/ui/sprites.h"
#include "game/rules.h"
#include "platform/clock/clock.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "screen/ui/placement.h"

namespace vomakl {

using namespace vomakl::literals;

namespace {

constexpr ui::PointerShape GAME_POINTER{"Vomakcur", 15, 15};

// Fills the callables left empty, so the rest of the window can call tickCount and sleep without
// testing them.
RunInputs withDefaults(RunInputs in) {
    if (!in.tickCount) {
        in.tickCount = [] { return clock::tickCount(); };
    }
    if (!in.sleep) {
        in.sleep = [](int ms) { clock::sleepMs(ms); };
    }
    // Overwrites whatever name the caller put into entry: the command line is the one source for
    // it.
    in.entry.commandLineName = in.commandLine.commandLineName;
    return in;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here.
// inputs_ stands before settings_ and session_, so both get the sleep and tick functions with the
// defaults already filled in. Keep that order when moving declarations in the header.
MainWindow::MainWindow(ui::Application& app, RunInputs inputs, Notices& notices)
    : ui::Window(app),
      inputs_(withDefaults(std::move(inputs))),
      notices_(notices),
      settings_(inputs_.paths.settingsFilePath, game_.rand, notices, inputs_.sleep),
      session_(inputs_.paths.sharedFolder, notices, inputs_.sleep,
               inputs_.tickCount() ^ 0x5bd1e995u),
      view_(*this, game_, [this]() -> const ui::Bitmap& { return shipSheet(); }),
      flow_(view_.table(), session_, *this),
      balloon_(app, game_, view_.table().metrics, session_),
      matchTable_(app, game_, view_.table().metrics),
      panel_(app, game_, view_.table().metrics),
      messageStore_(settings_),
      messageInputs_{messageStore_, inputs_.paths.sharedFolder,
                     [this](std::string_view name) {
                         sound_->playWavFile(name, soundIsOn());
                     }},
      messageWindow_(app, view_.table().metrics, flow_, messageInputs_),
      diagnostics_(app, view_.table().metrics, session_),
      titleText_("Vomak") {
    game_.testMode = inputs_.commandLine.testMode;
    // sound_ is looked up at each call, so a setSound() after construction still takes effect
    // here.
    view_.playEffect = [this](int effect) {
        sound_->playEffect(effect, soundIsOn());
    };
    view_.restorePointer = [this] { setPointer(GAME_POINTER); };
    view_.repaintJudgementPanel = [this] { judgementPanel().repaintNow(); };
    view_.pressButton = [this] { pressFireButtonByKey(); };
    // The settling time of a volley is counted in the ticks of the network poll's timer.
    session_.tickCount = [this] { return this->app().tickCount(); };
}

MainWindow::~MainWindow() = default;

bool MainWindow::start() {
    const ScreenMetrics& m = app().metrics();
    metrics_ = m;
    BoardMetrics& g = view_.table().metrics;
    // Set before create(): the ship sheet is loaded for this cell size, and the window's rectangle
    // is worked out from it.
    g.cellSize = cellSizeForScreen(m.screenWidth);
    g.cyFrame = m.cyFrame;
    game_.rules = readRules(inputs_.paths.settingsFilePath);
    // The start values of the font metrics are in force for the window's own size.
    mainRect_ = mainWindowRect(metrics_, g.cellSize, game_.rules);
    view_.dock.cxDlgFrame = m.cxDlgFrame;
    view_.dock.mainWidth = mainRect_.width;

    ui::WindowStyle style;
    style.kind = ui::WindowKind::Main;
    style.background = ui::WHITE;
    style.menu = vomakMenu();
    style.keys = true;
    if (!create(style, "VomakL", mainRect_.x, mainRect_.y, mainRect_.width, mainRect_.height)) {
        return false;
    }
    setIcon("VOMAKICON");
    setPointer(GAME_POINTER);
    setInputMethodEnabled(false);
    show();
    updateNow();
    return true;
}

void MainWindow::makeSecondaryWindows() {
    // Made after the first frame, since none of them shows at start.
    if (secondaryWindowsMade_ || !exists()) {
        return;
    }
    // Set before the windows are made, because the accessors such as balloon() call this method
    // again: a call from inside a create() returns at once instead of making them twice. It also
    // means that a failed attempt is not repeated.
    secondaryWindowsMade_ = true;
    const WindowRect mw = messageWindowRect(mainRect_, metrics_.screenWidth, metrics_.screenHeight,
                                            font_.charWidth, font_.lineHeight, metrics_);
    // The first failure skips the remaining windows and takes the main window down, so callers
    // must check exists() before they go on.
    if (!messageWindow_.create(*this, mw) || !balloon_.create(*this) ||
        !matchTable_.create(*this) || !panel_.create(*this) ||
        (game_.testMode && !diagnostics_.create(*this))) {
        destroy();
    }
}

bool MainWindow::onCreate() {
    BoardMetrics& g = view_.table().metrics;
    title_.load();

    const ui::TextMetrics tm = canvas().textMetrics();
    font_.charWidth = tm.averageCharWidth;
    // With an average width of 8, a height of 16 and an external leading of 2, labelWidth becomes
    // 16 and lineHeight 18.
    font_.labelWidth = 2 * tm.averageCharWidth;
    font_.lineHeight = tm.height + tm.externalLeading;
    // The board's metrics hold a second copy of the font values; a change to one set must be made
    // in the other too.
    g.charWidth = font_.charWidth;
    g.labelWidth = font_.labelWidth;
    g.lineHeight = font_.lineHeight;

    game_.rules = readRules(inputs_.paths.settingsFilePath);

    const WindowRect b = fireButtonRect(mainRect_, metrics_, font_);
    // The button hides at a volley and is back before a double click's second click comes:
    // that click must not fire the next round.
    fireButton_ = addControl({FIRE_BUTTON, ui::ControlKind::PushButton, "配置完了",
                              ui::style::HIDDEN | ui::style::SINGLE_CLICK, b.x, b.y, b.width,
                              b.height});

    applyMenuStates();
    // False here means the player chose Cancel in the timer warning.
    return startTimer(OPENING_PERIOD_MS);
}

const ui::Bitmap& MainWindow::shipSheet() {
    // Once, missing or not; the cell size is fixed before the window is made.
    if (!sheetRead_) {
        sheet_ = loadShipSheet(view_.table().metrics.cellSize);
        sheetRead_ = true;
    }
    return sheet_;
}

bool MainWindow::startTimer(int periodMs) {
    // Asks again for as long as the player chooses Retry. The box has no owner window, since the
    // first call comes from onCreate(), before start() has shown the main window.
    while (!setTimer(MAIN_TIMER, periodMs)) {
        if (ui::messageBox(app(), nullptr, "時計またはタイマーを使いすぎています"_sj,
                           "VomakL：警告"_sj, ui::BoxIcon::Warning,
                           ui::BoxButtons::RetryCancel) != ui::BoxResult::Retry) {
            return false;
        }
    }
    return true;
}


// The opening and the network poll -----------------------------------------------------

void MainWindow::onTimer(int id) {
    if (id != MAIN_TIMER) {
        return;
    }
    makeSecondaryWindows();
    // makeSecondaryWindows() may just have destroyed this window; nothing below may run then.
    if (!exists()) {
        return;
    }
    if (game_.phase == PHASE_OPENING) {
        const TitleScreen::Tick t = title_.openingTick(clientRect().width());
        if (t.openingDone) {
            // Stops the 100 ms ticks, so flow_.tick() is not reached until startPollTimer() sets
            // the timer again at 500 ms.
            killTimer(MAIN_TIMER);
            flow_.openingDone();
            post(MSG_OPENING_DONE);
        } else {
            // Repaints just the band the title reports as changed, not the whole client area.
            invalidate(t.band, true);
        }
        return;
    }
    flow_.tick();
}

// Numbered messages --------------------------------------------------------------------

void MainWindow::onMessage(int message, std::intptr_t w, std::intptr_t l) {
    // onClose() sets closing_ before it shuts the sound down, so reports of finished waves can
    // still arrive and must reach sound_.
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
    // Both kinds of opponent share this step: flow_ was given the opponent in enterMatch() and
    // needs no word on which one it is.
    case MSG_COMPUTER_VOLLEY:
    case MSG_PEER_VOLLEY:
        flow_.opponentVolley();
        break;
    case MSG_FLEET_WAIT_NOTICE:
        balloon().showBalloonNotice(fleetWaitNoticeText(), FLEET_WAIT_NOTICE_WIDTH);
        break;
    case MSG_VOLLEY_WAIT_NOTICE:
        balloon().showBalloonNotice(volleyWaitNoticeText(), VOLLEY_WAIT_NOTICE_WIDTH);
        break;
    case MSG_MATCH_DECIDED:
        announceResult();
        break;
    case MM_WOM_DONE:
        // For this message w carries the handle of the wave output device, passed on as 32 bits.
        sound_->soundDone(static_cast<std::uint32_t>(w));
        break;
    default:
        ui::Window::onMessage(message, w, l);
        break;
    }
}

// Commands: the fire button and the menu -----------------------------------------------

void MainWindow::onCommand(int id, int code) {
    if (id == FIRE_BUTTON) {
        // A click during a drop's click comes after the press or keys that came before it
        // (that drag may be the fleet's last ship).
        if (game_.phase == PHASE_PLACEMENT && view_.inputWaiting()) {
            // The click is put off, not lost: the callback enters onCommand() again, which tests
            // the phase and the waiting input afresh.
            view_.whenDropped([this] { onCommand(FIRE_BUTTON, ui::NOTIFY_CLICKED); });
            return;
        }
        // A ship still in the hand (held by keys, or dragged while Enter came) lands first.
        if (game_.phase == PHASE_PLACEMENT) {
            // Must come before fire(), which would otherwise run with a ship still in the air.
            view_.dropShipInHand();
        }
        flow_.fire();
        return;
    }
    menuCommand(id, code);
}

// Read by menuCommand() to dispatch and by answeredCommands() to list, so a new row here serves
// both.
const MainWindow::MenuHandler MainWindow::MENU_HANDLERS[] = {
    {MENU_ABOUT, &MainWindow::showAboutBox},
    {MENU_MATCH_TABLE, &MainWindow::toggleMatchTable},
    {MENU_EXIT, &MainWindow::askToExit},
    {MENU_NEW_MATCH, &MainWindow::askNewMatch},
    {MENU_SHOW_MESSAGE_WINDOW, &MainWindow::toggleMessageWindow},
    {MENU_HELP, &MainWindow::showHelpFile},
    {MENU_AUTO_PLACE, &MainWindow::placeTheDockForMe},
};

std::vector<int> MainWindow::answeredCommands() {
    std::vector<int> ids = settingsCommands();
    for (const MenuHandler& h : MENU_HANDLERS) {
        ids.push_back(h.id);
    }
    for (const ToggleRow& row : TOGGLES) {
        ids.push_back(row.item);
        // An offItem of 0 marks a switch with a single item: it adds one id, a pair adds two.
        if (row.offItem != 0) {
            ids.push_back(row.offItem);
        }
    }
    return ids;
}

void MainWindow::menuCommand(int id, int code) {
    for (const MenuHandler& h : MENU_HANDLERS) {
        if (h.id == id) {
            (this->*h.run)();
            return;
        }
    }
    // The window's own table comes first, then the switches, then the settings dialogs; an id none
    // of them takes goes to the base class.
    if (const ToggleRow* row = toggleOfItem(id)) {
        flipToggle(*row);
    } else if (!runSettingsCommand(id, {app(), *this, view_, settings_, game_.rules, notices_})) {
        ui::Window::onCommand(id, code);
    }
}

void MainWindow::showAboutBox() {
    showAbout(app(), *this);
}

void MainWindow::toggleShown(ui::Window& window, bool& shown, int item,
                             std::string (*itemText)(bool shown)) {
    // Taken from the window itself, not by flipping the flag: if the flag says true but the window
    // is hidden, the command shows it and the flag is right again.
    shown = !window.isVisible();
    if (shown) {
        window.show();
    } else {
        window.hide();
    }
    setMenuItemText(item, itemText(shown));
}

void MainWindow::toggleMatchTable() {
    toggleShown(matchTable(), matchTableShown_, MENU_MATCH_TABLE, matchTableItemText);
}

void MainWindow::askToExit() {
    if (ui::messageBox(app(), app().focusWindow(), "ゲームを終了します"_sj, "VomakL：お知らせ"_sj,
                       ui::BoxIcon::Information, ui::BoxButtons::YesNo) == ui::BoxResult::Yes) {
        close();
    }
}

void MainWindow::toggleMessageWindow() {
    toggleShown(messageWindow(), messageWindowShown_, MENU_SHOW_MESSAGE_WINDOW,
                messageWindowItemText);
}

void MainWindow::showHelpFile() {
    app().showHelp(inputs_.paths.helpFilePath);
}

void MainWindow::flipToggle(const ToggleRow& row) {
    toggles_.flip(row.toggle, settings_);
    // Read after the flip, so the marks show the new state; in a pair the two items always get
    // opposite marks.
    const bool on = toggles_.on(row.toggle);
    checkMenuItem(row.item, on);
    if (row.offItem != 0) {
        checkMenuItem(row.offItem, !on);
    }
    if (row.redrawsBoards) {
        // No round has begun here. The call is used because it fetches the shading anew and
        // repaints the boards if an overlay was or is now shown.
        roundStarted();
    }
}

}  // namespace vomakl
