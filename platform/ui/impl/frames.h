#pragma once
// The top-level widgets of windows and dialogs: they hand the close box, minimising and
// moves by the window manager to the window.

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QWidget>

#include "platform/ui/impl/window_host.h"

namespace vomakl::ui::detail {

template <class Base>
class Frame : public Base {
  public:
    Frame(WindowHost* h, QWidget* parent, Qt::WindowFlags flags) : Base(parent, flags), host(h) {}
    WindowHost* host;

  protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (host) {
            host->closeBox();
        }
    }
    void changeEvent(QEvent* e) override {
        Base::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange && host) {
            host->stateChanged(this->isMinimized());
        }
    }
    void moveEvent(QMoveEvent* e) override {
        Base::moveEvent(e);
        if (host) {
            host->frameMoved();
        }
    }
};

// A window's own frame: a key that comes to it with nothing focused inside goes to the window,
// as one to its client area would.
class FrameWidget : public Frame<QWidget> {
  public:
    using Frame<QWidget>::Frame;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (host && host->key(*e)) {
            e->accept();
            return;
        }
        Frame<QWidget>::keyPressEvent(e);
    }
};

class DialogFrame : public Frame<QDialog> {
  public:
    using Frame<QDialog>::Frame;

  protected:
    // Escape: the cancel command, which the dialog may ignore.
    void reject() override {
        if (host) {
            host->command(ID_CANCEL, NOTIFY_CLICKED);
        }
    }
};

}  // namespace vomakl::ui::detail
