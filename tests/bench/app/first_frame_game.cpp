// Started by the first-frame benchmark: the game's start-up as the program does it, with
// the program folder given on the command line, ending as soon as the main window's title
// screen has been painted on the screen. With a second argument it writes there how many
// shared libraries the process had mapped by then.

#include <QCoreApplication>
#include <QEvent>
#include <fstream>
#include <set>
#include <string>

#include "app/ui/startup.h"
#include "platform/ui/impl/window_host.h"
#include "tests/bench/first_frame_stamp.h"

namespace {

// Every widget painted on the screen so far; quits once the main window's client is among
// them. Watching the whole application catches a paint that comes before the game's
// window is known.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(vomakl::ui::Application& a) : app(a) {}
    vomakl::ui::Application& app;
    const QObject* watched = nullptr;
    std::set<const QObject*> painted;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            painted.insert(o);
            if (o == watched) {
                quitSoon();
            }
        }
        return false;
    }
    void watch(const QObject* client) {
        watched = client;
        if (painted.count(client) != 0) {
            quitSoon();
        }
    }
    void quitSoon() { app.postQuit(0); }
};

std::size_t mappedLibraries() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> libraries;
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos) {
            libraries.insert(line.substr(slash));
        }
    }
    return libraries.size();
}


}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    const std::string folder = argv[1];
    vomakl::ui::Application app(argc, argv);
    FirstPaint watch(app);
    qApp->installEventFilter(&watch);
    vomakl::StartOptions options;
    options.executablePath = folder + "/vomakl";
    options.instanceLockFile = folder + "/instance.lock";
    options.makeSound = vomakl::makeDesktopSound;  // as the program starts
    std::unique_ptr<vomakl::GameRun> run = vomakl::startGame(app, std::move(options));
    if (!run) {
        return 1;
    }
    watch.watch(run->main().host()->client);
    app.run();
    vomakl::bench::writeFirstFrameStamp();
    if (argc > 2) {
        std::ofstream(argv[2]) << mappedLibraries() << "\n";
    }
    qApp->removeEventFilter(&watch);
    run.reset();
    return 0;
}
