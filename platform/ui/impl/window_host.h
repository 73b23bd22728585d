#pragma once
// The toolkit side of a Window: its widgets, framebuffer, timers, posted messages, menu bar
// and controls.

#include <QElapsedTimer>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/impl/app_state.h"
#include "platform/ui/impl/menu_bar.h"
#include "platform/ui/impl/surface.h"
#include "platform/ui/impl/timer_set.h"
#include "platform/ui/window.h"

class QAction;
class QKeyEvent;
class QDialog;

namespace vomakl::ui::detail {

class ControlHost;
class WindowHost;

// Shows the framebuffer and takes the mouse.
class ClientWidget : public QWidget {
  public:
    ClientWidget(WindowHost* h, QWidget* parent);
    WindowHost* host;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

enum class MouseKind { LeftDown, LeftUp, RightDown, Move };

struct DialogData {
    QFont font;
    int baseX = 8;
    int baseY = 16;
    int result = 0;
    bool running = false;
    bool systemMenu = false;
    bool acceptFiles = false;
};

class WindowHost : public QObject, public SurfaceOwner {
  public:
    WindowHost(Window& w, bool isDialog);
    ~WindowHost() override;

    // Creation and destruction.
    bool create(const WindowStyle& s, std::string_view caption, const Rect& outerRect,
                WindowHost* parentHost);
    bool createDialog(const DialogTemplate& t, WindowHost* ownerHost);
    void destroy(bool runHandlers);

    // Geometry.
    bool framed() const;
    int frameX() const;
    int frameY() const;  // the frame above the client, caption and menu included
    int frameBottom() const;
    int clientWidth() const;
    int clientHeight() const;
    Point clientOrigin() const;  // screen pixels
    Rect screenRect() const;
    void setOuter(const Rect& r, bool notify);
    void applyGeometry();
    void frameMoved();  // the toolkit moved the top-level window

    // Painting.
    void invalidate(const QRegion& r, bool erase);
    void paintNow();
    bool canPaint() const;
    void showPixels(const Rect& r) override;
    Canvas canvas();

    // Input and notifications.
    void mouse(MouseKind kind, Point p);
    // A key event for a window that takes keys: true (and the window told) when it is one of
    // the game's keys.
    bool key(const QKeyEvent& e);
    void command(int id, int code);
    void scroll(int id, ScrollCode code, int pos);
    void drawItem(ControlHost& c);
    void filesDropped(const std::string& path, Point p);
    void closeBox();
    void stateChanged(bool minimised);
    bool inputAllowed() const;

    ControlHost* control(int id) const;
    std::shared_ptr<ControlHost> controlShared(int id) const;
    std::shared_ptr<ControlHost> addControl(const ControlTemplate& t, const Rect& pixels, int group);
    void applyInputMethod(QWidget* w) const;

    bool event(QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

    // State the rest of the layer reads; it changes only through the operations above.
    bool alive() const { return alive_; }
    WindowHost* parent() const { return parentHost_; }
    bool minimised() const { return minimised_; }
    const WindowStyle& style() const { return style_; }
    const std::vector<std::shared_ptr<ControlHost>>& controls() const { return controls_; }
    // The radio group a new control joins: a GROUP style starts the next one.
    int radioGroupFor(unsigned controlStyle);
    const std::string& caption() const { return captionText_; }
    void setCaption(std::string_view cp932);
    const std::string& pointerPicture() const { return pointerPicture_; }
    void setPointer(const PointerShape& shape);
    void setInputMethodEnabled(bool enabled);

    Window& window;
    AppState& state;
    const bool isDialog;
    QPointer<QWidget> top;  // the top-level widget (none for a child window)
    QPointer<ClientWidget> client;
    MenuBar menu;
    std::shared_ptr<Surface> framebuffer;
    TimerSet timers{*this};
    DialogData dialog;

  private:
    bool alive_ = false;
    WindowStyle style_;
    WindowHost* parentHost_ = nullptr;
    std::vector<WindowHost*> dependents_;
    Rect outer_;  // screen pixels; a child's in its parent's client pixels
    QRegion invalidRegion_;
    bool erasePending_ = false;
    bool paintPosted_ = false;
    bool painting_ = false;
    bool minimised_ = false;
    bool captioned_ = false;
    QElapsedTimer lastShown_;
    // Shared so that a Control handle can tell, through a weak reference, that its control
    // is gone.
    std::vector<std::shared_ptr<ControlHost>> controls_;
    bool inputMethod_ = true;
    std::string captionText_;
    std::string pointerPicture_;
    int radioGroup_ = 0;
};

struct MessageEvent : QEvent {
    MessageEvent(int m, std::intptr_t wp, std::intptr_t lp)
        : QEvent(MESSAGE_EVENT), message(m), w(wp), l(lp) {}
    int message;
    std::intptr_t w;
    std::intptr_t l;
};

struct CommandEvent : QEvent {
    CommandEvent(int i, int c) : QEvent(COMMAND_EVENT), id(i), code(c) {}
    int id;
    int code;
};

QRect toQRect(const Rect& r);
Rect toRect(const QRect& r);
std::vector<Rect> toRects(const QRegion& r);

}  // namespace vomakl::ui::detail
