/*
 * Starts the toolkit and answers the program-wide calls from one shared AppState. A quit travels
 * in two steps: postQuit marks it requested and posts an event to the quitter, and the delivery of
 * that event ends the loop that run() has registered. Requested and delivered are kept apart, so a
 * quit delivered by processPendingEvents before run() starts still makes run() return at once.
 * run() clears both flags on its way out and can then be called again.
 */
#include "platform/ui/application.h"

#include <QCursor>
#include <QFileInfo>
#include <QPalette>
#include <QScreen>
#include <QStyle>

#include <string>

#include "platform/ui/impl/app_state.h"
#include "platform/ui/impl/fonts.h"
#include "platform/ui/impl/game_style.h"
#include "platform/ui/impl/help_viewer.h"
#include "platform/ui/impl/window_host.h"

namespace vomakl::ui {

namespace detail {

bool Quitter::event(QEvent* e) {
    if (e->type() != QUIT_EVENT) {
        return QObject::event(e);
    }
    state.quitDelivered = true;
    // Null while run() is not active; quitDelivered alone then carries the quit over to the next
    // run().
    if (state.loop) {
        state.loop->exit(state.exitCode);
    }
    return true;
}

AppState::AppState(int& argc, char** argv) : qt(std::make_unique<QApplication>(argc, argv)) {
    // Qt would otherwise quit by itself when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // One look on every desktop: Fusion in the grey of the game's dialogs.
    if (QStyle* s = makeGameStyle()) {
        QApplication::setStyle(s);
    }
    // Taken from the style set just above, so the style has to come first; roles not overridden
    // below keep its colours.
    QPalette p = QApplication::style()->standardPalette();
    const QColor grey(192, 192, 192);
    p.setColor(QPalette::Window, grey);
    p.setColor(QPalette::Button, grey);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0, 0, 128));
    p.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(p);
    // Menus, message boxes and the help viewer speak Japanese in the game's face.
    fontWarmup.wait();
    QApplication::setFont(detail::gameFont(12));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        metrics.screenWidth = screen->geometry().width();
        metrics.screenHeight = screen->geometry().height();
    }
}

AppState::~AppState() {
    // Runs before any member is destroyed, so the viewer goes while the QApplication still exists.
    help.reset();
}

}  // namespace detail

Application::Application(int& argc, char** argv)
    : state_(std::make_unique<detail::AppState>(argc, argv)) {}

Application::~Application() = default;

const ScreenMetrics& Application::metrics() const {
    return state_->metrics;
}
std::uint32_t Application::tickCount() const {
    return state_->seam->tickCount();
}
void Application::setMetrics(const ScreenMetrics& m) {
    state_->metrics = m;
}

void Application::setScreenSize(int width, int height) {
    state_->metrics.screenWidth = width;
    state_->metrics.screenHeight = height;
}

int Application::run() {
    detail::AppState& s = *state_;
    if (!s.quitDelivered) {
        QEventLoop loop;
        s.loop = &loop;
        loop.exec();
        // The loop is a local of this block; a pointer left behind would dangle at the next
        // delivered quit.
        s.loop = nullptr;
    }
    s.quitRequested = false;
    s.quitDelivered = false;
    return s.exitCode;
}

// The first quit wins: postQuit(1) followed by postQuit(2) makes run() return 1.
void Application::postQuit(int exitCode) {
    detail::AppState& s = *state_;
    if (s.quitRequested) {
        return;
    }
    s.quitRequested = true;
    s.exitCode = exitCode;
    QCoreApplication::postEvent(&s.quitter, new QEvent(detail::QUIT_EVENT));
}

// Reports the request, not its delivery, so it never resets anything that run() depends on.
bool Application::processPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return state_->quitRequested;
}

bool Application::quitRequested() const {
    return state_->quitRequested;
}

Window* Application::focusWindow() const {
    QWidget* w = QApplication::focusWidget();
    if (!w) {
        w = QApplication::activeWindow();
    }
    detail::WindowHost* h = detail::hostOf(w);
    return h && h->alive() ? &h->window : nullptr;
}

Point Application::pointerPos() const {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void Application::setPointerPos(Point screen) {
    QCursor::setPos(screen.x, screen.y);
}

void Application::releaseCapture() {
    detail::WindowHost* h = state_->capture;
    // Cleared before the mouse is released, so code that runs during the release already finds no
    // capture window.
    state_->capture = nullptr;
    if (h && h->client) {
        h->client->releaseMouse();
    }
}

Window* Application::captureWindow() const {
    return state_->capture && state_->capture->alive() ? &state_->capture->window : nullptr;
}

bool Application::showHelp(const std::string& path) {
    // Checked before the viewer is created, so a bad path leaves an open viewer as it was.
    if (!detail::helpFileReadable(path)) {
        return false;
    }
    detail::AppState& s = *state_;
    if (!s.help) {
        s.help = std::make_unique<detail::HelpViewer>();
    }
    s.help->showFile(QFileInfo(QString::fromLocal8Bit(path.c_str())).absoluteFilePath());
    return true;
}

std::string Application::fontFace() const {
    return detail::gameFace().toStdString();
}

}  // namespace vomakl::ui
