/*
 * Drives the Qt side of the program: it gives the toolkit one fixed look and font, turns a posted
 * quit into the end of the event loop, reports focus, pointer and mouse capture, and shows local
 * help pages. The shared state sits in the AppState that Application owns. A quit takes three
 * steps: postQuit stores the code and queues an event, Quitter marks it delivered and stops a
 * running loop, and run() clears both flags and returns the code.
 */
#include "platform/ui/application.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>

#include <string>

#include "platform/files/safe_open.h"
#include "platform/ui/impl/app_state.h"
#include "platform/ui/impl/fonts.h"
#include "platform/ui/impl/game_style.h"
#include "platform/ui/impl/window_host.h"

namespace vomakl::ui {

namespace detail {

// The event can arrive while run() has no loop, for example through processPendingEvents during
// start-up. quitDelivered remembers it, so that run() returns at once instead of waiting for an
// event that is already spent.
bool Quitter::event(QEvent* e) {
    if (e->type() != QUIT_EVENT) {
        return QObject::event(e);
    }
    state.quitDelivered = true;
    if (state.loop) {
        state.loop->exit(state.exitCode);
    }
    return true;
}

AppState::AppState(int& argc, char** argv) : qt(std::make_unique<QApplication>(argc, argv)) {
    // Otherwise Qt would end the loop itself when the last window closes, without a postQuit and
    // its exit code.
    QApplication::setQuitOnLastWindowClosed(false);
    // One look on every desktop: Fusion in the grey of the game's dialogs.
    if (QStyle* s = makeGameStyle()) {
        QApplication::setStyle(s);
    }
    // Read after the style is set, so the roles not changed below keep that style's own colours.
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
    // The viewer is a widget and must go while the QApplication still exists. The destructor's
    // body runs before any member is destroyed, so this holds whatever the order of the members.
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
        // The loop lives on this function's stack; a quit event handled later must not reach it.
        s.loop = nullptr;
    }
    // Both flags are cleared together so that postQuit and run() work again for a next round in
    // the same process.
    s.quitRequested = false;
    s.quitDelivered = false;
    return s.exitCode;
}

// The first quit wins: after postQuit(1), a postQuit(2) before run() returns is ignored, and run()
// returns 1. Qt deletes the event after delivery.
void Application::postQuit(int exitCode) {
    detail::AppState& s = *state_;
    if (s.quitRequested) {
        return;
    }
    s.quitRequested = true;
    s.exitCode = exitCode;
    QCoreApplication::postEvent(&s.quitter, new QEvent(detail::QUIT_EVENT));
}

bool Application::processPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The request is reported, not the delivery. If the quit event was handled just now,
    // quitDelivered keeps it for run().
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
    // capture.
    state_->capture = nullptr;
    if (h && h->client) {
        h->client->releaseMouse();
    }
}

Window* Application::captureWindow() const {
    return state_->capture && state_->capture->alive() ? &state_->capture->window : nullptr;
}

namespace {

// A help text and its pictures are a few hundred kilobytes at most.
constexpr std::size_t MAX_HELP_BYTES = 8u << 20;

// The help viewer reads the help file and its pictures as every file of the game's folder
// is read (never through a link, never blocking, regular files only), and only files that
// lie beside the help file.
class HelpBrowser final : public QTextBrowser {
  public:
    void setFolder(const QString& folder) { folder_ = QDir::cleanPath(folder); }

    // A refusal is an empty (but not null) value: for a null one the document would go and
    // read the file itself.
    QVariant loadResource(int, const QUrl& name) override {
        // With the page /help/index.htm, "a.png" becomes /help/a.png and is read, while
        // "img/a.png" and "../a.png" lead to other folders and are refused. Both sides of the
        // comparison are cleaned paths, so ".." cannot hide the real folder.
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (!url.isLocalFile()) {
            return QByteArray();
        }
        const QFileInfo file(url.toLocalFile());
        std::string bytes;
        if (QDir::cleanPath(file.absolutePath()) != folder_ ||
            !files::readWholeFile(QFile::encodeName(file.absoluteFilePath()).toStdString(),
                                  MAX_HELP_BYTES, bytes)) {
            return QByteArray();
        }
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }

  private:
    QString folder_;
};

}  // namespace

bool Application::showHelp(const std::string& path) {
    std::string probe;
    // Read only as a test: a file that fails leaves an open viewer on its old page. The browser
    // reads the text again through loadResource.
    if (!files::readWholeFile(path, MAX_HELP_BYTES, probe)) {
        return false;
    }
    const QFileInfo file(QString::fromLocal8Bit(path.c_str()));
    detail::AppState& s = *state_;
    if (!s.help) {
        auto browser = std::make_unique<HelpBrowser>();
        browser->setOpenExternalLinks(false);
        browser->setFont(detail::gameFont());
        browser->resize(640, 480);
        s.help = std::move(browser);
    }
    // Must come before setSource, which loads the page at once and would have it checked against
    // the previous folder. The cast relies on help holding the HelpBrowser made above.
    static_cast<HelpBrowser&>(*s.help).setFolder(file.absolutePath());
    s.help->setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
    const QString title = s.help->documentTitle();
    s.help->setWindowTitle(title.isEmpty() ? file.fileName() : title);
    s.help->show();
    s.help->raise();
    return true;
}

std::string Application::fontFace() const {
    return detail::gameFace().toStdString();
}

}  // namespace vomakl::ui
