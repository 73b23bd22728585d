/*
 * Gives the sound code a Qt application object where none exists, and runs the calling thread's
 * events once or for a set time.
 */
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/audio/desktop/devices.h"

namespace vomakl::audio {

struct EventHost::Impl {
    // QCoreApplication keeps references to argc and argv, so they must outlive it: app is declared
    // last and thus destroyed first.
    int argc = 1;
    char name[8] = "vomakl";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
};

EventHost::EventHost() : impl_(std::make_unique<Impl>()) {
    if (QCoreApplication::instance() == nullptr) {
        impl_->app = std::make_unique<QCoreApplication>(impl_->argc, impl_->argv);
    }
}

EventHost::~EventHost() = default;

void dispatchEvents(bool wait) {
    QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

void dispatchEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace vomakl::audio
