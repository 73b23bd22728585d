#pragma once
// What the application object keeps: the toolkit, the loop, the metrics, the capture, the
// open modal boxes and the loop's seam.

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "platform/ui/impl/font_warmup.h"
#include "platform/ui/impl/loop_seam.h"

namespace vomakl::ui::detail {

class WindowHost;
class HelpViewer;

struct OpenBox {
    QPointer<QMessageBox> box;
    BoxButtons buttons = BoxButtons::Ok;
};

// Receives the posted quit, which ends the loop of Application::run.
class Quitter : public QObject {
  public:
    explicit Quitter(AppState& s) : state(s) {}
    bool event(QEvent* e) override;
    AppState& state;
};

struct AppState {
    AppState(int& argc, char** argv);
    ~AppState();

    // Before the toolkit, so that the two start side by side.
    FontConfigWarmup fontWarmup;
    std::unique_ptr<QApplication> qt;
    ScreenMetrics metrics;
    Quitter quitter{*this};
    bool quitRequested = false;
    bool quitDelivered = false;
    int exitCode = 0;
    QEventLoop* loop = nullptr;
    WindowHost* capture = nullptr;
    std::vector<OpenBox> openBoxes;
    std::vector<Dialog*> runningDialogs;
    LoopSeam plainSeam;
    LoopSeam* seam = &plainSeam;  // never null
    std::unique_ptr<HelpViewer> help;
};

inline constexpr QEvent::Type QUIT_EVENT = static_cast<QEvent::Type>(QEvent::User + 1);
inline constexpr QEvent::Type MESSAGE_EVENT = static_cast<QEvent::Type>(QEvent::User + 2);
inline constexpr QEvent::Type COMMAND_EVENT = static_cast<QEvent::Type>(QEvent::User + 3);
inline constexpr QEvent::Type CLOSE_EVENT = static_cast<QEvent::Type>(QEvent::User + 4);
inline constexpr QEvent::Type PAINT_EVENT = static_cast<QEvent::Type>(QEvent::User + 5);

// Presses a box's button for the answer; false if the box has none.
bool answerBox(QMessageBox& box, BoxResult r);

// The window a widget belongs to (through its ancestors), or nullptr.
WindowHost* hostOf(const QWidget* w);
// True while a modal dialog or box other than the widget's own window runs.
bool blockedByModal(const QWidget* w);

}  // namespace vomakl::ui::detail
