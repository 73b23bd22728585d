#pragma once
// The main window (VomakWClass), the conductor of a run: it owns the game phase, the timer
// and the numbered messages that move a match on, routes the mouse to the placement and the
// aiming, and carries out the end of the match and the closing steps. The steps of the match
// themselves are the MatchFlow's, which the robot runs too; the window is its host. One
// object holds one player's whole run, so two players can share one test process.
//
// main_window.cpp: creation, the timer and the dispatch of messages, commands and the menu;
// main_window_turns.cpp: the match entry, the set-up, the turns and the mouse;
// main_window_paint.cpp: painting; main_window_close.cpp: the end of the match, closing and
// the new match, which closes the run first; main_window_keys.cpp: the keyboard.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/cmdline.h"
#include "app/layout.h"
#include "app/paths.h"
#include "app/settings.h"
#include "app/toggles.h"
#include "app/ui/deduction_items.h"
#include "app/ui/game_sound.h"
#include "app/ui/message_settings.h"
#include "app/ui/title.h"
#include "board/ui/board_view.h"
#include "game/notices.h"
#include "game/round.h"
#include "game/state.h"
#include "game/ui/judgement_panel.h"
#include "game/ui/match_table.h"
#include "net/match_flow.h"
#include "net/poll.h"
#include "net/session.h"
#include "net/ui/balloon.h"
#include "net/ui/diagnostics_window.h"
#include "net/ui/entry_dialog.h"
#include "net/ui/message_window.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/window.h"

namespace vomakl {

inline constexpr int FIRE_BUTTON = 1033;
inline constexpr int MAIN_TIMER = 1;
inline constexpr int OPENING_PERIOD_MS = 100;
inline constexpr int NETWORK_PERIOD_MS = 500;

inline constexpr int MSG_OPENING_DONE = 1025;
inline constexpr int MSG_ENTER_MATCH = 1026;
inline constexpr int MSG_COMPUTER_VOLLEY = 1028;
inline constexpr int MSG_PEER_VOLLEY = 1029;
inline constexpr int MSG_FLEET_WAIT_NOTICE = 1030;
inline constexpr int MSG_VOLLEY_WAIT_NOTICE = 1031;
inline constexpr int MSG_MATCH_DECIDED = 1032;

// What start-up hands to the main window.
struct RunInputs {
    ProgramPaths paths;
    CommandLine commandLine;
    EntryInputs entry;  // its commandLineName is taken from commandLine
    // Seeds rand15 at the game set-up (outside test mode); the tick count by default.
    std::function<std::uint32_t()> tickCount;
    // Pauses of the slot, exchange and settings retries; the real clock by default.
    SleepFn sleep;
    // The main window is gone: by default the loop is asked to end with exit code 0.
    std::function<void()> destroyed;
};

class MainWindow final : public ui::Window, private MatchHost {
  public:
    MainWindow(ui::Application& app, RunInputs inputs, Notices& notices);
    ~MainWindow() override;

    // Start-up from the metrics on: the board geometry, the rules and the main window, shown
    // and painted. False when the main window could not be made; start-up ends with 0. The
    // secondary windows follow at the first tick of the opening, after the first frame, or
    // sooner when something asks for one.
    bool start();
    // Every menu command the window answers: its own, the player's switches and the
    // settings dialogs.
    static std::vector<int> answeredCommands();
    // The sound devices; without them (nullptr) the run is silent.
    void setSound(GameSound* sound) { sound_ = sound != nullptr ? sound : &silence_; }
    // The player chose 新しい対戦 and the run has closed, or is closing, for it: once the
    // loop has ended, the game is to start again.
    bool newMatchRequested() const { return newMatch_; }
    // What 新しい対戦 asks about first: a match entered and not yet decided.
    static bool newMatchInterrupts(GamePhase phase);

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    NetSession& session() { return session_; }
    Settings& settings() { return settings_; }
    BoardView& boardView() { return view_; }
    // The secondary windows, made at the first call if they are not yet.
    Balloon& balloon() { return makeSecondaryWindows(), balloon_; }
    MatchTable& matchTable() { return makeSecondaryWindows(), matchTable_; }
    JudgementPanel& judgementPanel() { return makeSecondaryWindows(), panel_; }
    MessageWindow& messageWindow() { return makeSecondaryWindows(), messageWindow_; }
    // Exists in test mode only.
    DiagnosticsWindow& diagnosticsWindow() { return makeSecondaryWindows(), diagnostics_; }
    bool secondaryWindowsMade() const { return secondaryWindowsMade_; }
    ui::Control fireButton() const { return fireButton_; }
    const TitleScreen& titleScreen() const { return title_; }
    const WindowRect& mainRect() const { return mainRect_; }
    const FontMetrics& font() const { return font_; }
    const std::string& titleText() const { return titleText_; }
    int soundOn() const { return toggles_.on(Toggle::Sound) ? 1 : 0; }
    const PlayerToggles& toggles() const { return toggles_; }
    // The opponent takes chat messages: a shared-folder match was entered.
    bool opponentChats() const { return flow_.opponentChats(); }
    MatchFlow& flow() { return flow_; }
    BoardGeometry boardGeometry() const { return view_.geometry(); }
    bool matchTableShown() const { return matchTableShown_; }
    bool messageWindowShown() const { return messageWindowShown_; }
    int noticeCaption() const { return noticeCaption_; }
    const DeductionItems& deductionItems() const { return deduction_; }

  protected:
    bool onCreate() override;
    void onEraseBackground(ui::Canvas& canvas) override;
    void onPaint(ui::Canvas& canvas) override;
    void onSize(ui::SizeKind kind, int clientWidth, int clientHeight) override;
    void onTimer(int id) override;
    void onCommand(int id, int code) override;
    void onLeftDown(Point p) override;
    void onLeftUp(Point p) override;
    void onRightDown(Point p) override;
    void onMouseMove(Point p) override;
    void onKeyDown(ui::Key key) override;
    void onClose() override;
    void onDestroy() override;
    void onMessage(int message, std::intptr_t w, std::intptr_t l) override;

  private:
    // The messages and commands.
    void enterMatch();
    // The opponent the entry chose: the peer in a shared-folder match, else the computer.
    std::unique_ptr<Opponent> chooseOpponent();
    // Network match, before the fleet goes out: the poll's timer. False when it cannot run;
    // the window has then closed.
    bool startPollTimer();
    void applyMenuStates();
    void announceResult();
    void menuCommand(int id, int code);
    // The menu's own commands, each a row of the window's table.
    void showAboutBox();
    void toggleMatchTable();
    void askToExit();
    void askNewMatch();
    void toggleMessageWindow();
    // A window the menu shows and hides: shown or hidden, and its item's text to match.
    void toggleShown(ui::Window& window, bool& shown, int item, std::string (*itemText)(bool));
    void showHelpFile();
    void placeTheDockForMe();  // おまかせ配置 (main_window_auto_place.cpp)
    struct MenuHandler {
        int id;
        void (MainWindow::*run)();
    };
    static const MenuHandler MENU_HANDLERS[];
    // A switch's item: the switch flipped and stored, its marks set.
    void flipToggle(const ToggleRow& row);
    bool soundIsOn() const { return toggles_.on(Toggle::Sound); }
    // Timer 1 at the period; while it is refused, the warning box offers Retry and Cancel.
    // False after Cancel.
    bool startTimer(int periodMs);
    // The mouse outside the client area while nothing holds the capture: the toolkit reports
    // it during a held button, the game never saw it. Releases are the exception: one ends
    // a drag wherever it happens.
    bool outsideWithoutCapture(Point p) const;
    // The keyboard (main_window_keys.cpp): Enter presses the fire button as a click would;
    // Space while aiming marks or takes back the target under the cursor as a left or right
    // press on it would.
    void pressFireButtonByKey();
    void aimAtCursor();
    // A mouse position that differs from the last one seen: the mouse is in use.
    bool mouseMovedOn(Point p);
    Point lastMousePosition_{-1, -1};
    // The board view's sheet, read at its first drawing.
    const ui::Bitmap& shipSheet();
    // The message window, balloon, match table, judgement panel (and the diagnostics window
    // in test mode), once; if one cannot be made the main window goes, as at start-up.
    void makeSecondaryWindows();

    // MatchHost
    void loadPlayerSettings() override;
    void showEmptyBoards() override;
    void showDock() override;
    bool askPlacementDone() override;
    void showMatchPanels() override;
    void hideFireButton() override;
    // A round has begun: the deduction items note it, and the overlay is drawn anew.
    void roundStarted() override;

    // RoundScreen
    void setRoundCaption(int round) override;
    void setFireButtonRound(int round) override;
    void repaintJudgementPanel() override;
    void showFireButton() override;
    void redrawRadarShot(int col, int row, int round) override;
    void drawFleetShot(int col, int row, int round) override;
    void showHitReport(const RoundReport& report) override;
    void repaintMatchTable() override;
    void postMatchDecided() override;

    // NetScreen
    void postPeerVolley() override;
    void postFleetWaitNotice() override;
    void postVolleyWaitNotice() override;
    void hideBalloon() override;
    void showReceivedMessage(const ReceivedMessage& message) override;
    bool balloonShowsMessage() const override;

    RunInputs inputs_;
    Notices& notices_;
    SilentSound silence_;
    GameSound* sound_ = &silence_;  // never null
    Game game_;
    Settings settings_;
    NetSession session_;
    // Read when the boards are first drawn (the title screen shows no ship): shipSheet().
    ui::Bitmap sheet_;
    bool sheetRead_ = false;
    BoardView view_;
    MatchFlow flow_;
    TitleScreen title_;
    Balloon balloon_;
    MatchTable matchTable_;
    JudgementPanel panel_;
    SettingsMessageStore messageStore_;
    MessageSetInputs messageInputs_;
    MessageWindow messageWindow_;
    DiagnosticsWindow diagnostics_;
    ui::Control fireButton_;
    PlayerToggles toggles_;
    DeductionItems deduction_{toggles_};

    ScreenMetrics metrics_;
    WindowRect mainRect_;
    FontMetrics font_;
    std::string titleText_;  // CP932
    bool matchTableShown_ = false;
    bool messageWindowShown_ = false;
    int noticeCaption_ = 0;
    bool closing_ = false;
    bool newMatch_ = false;
    bool secondaryWindowsMade_ = false;
};

}  // namespace vomakl
