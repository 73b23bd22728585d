#pragma once
// The toolkit side of a control.

#include <QAbstractButton>
#include <QObject>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/impl/surface.h"

namespace vomakl::ui::detail {

class WindowHost;
class ControlHost;

// An owner-drawn button: shows pixels its window draws for it.
class OwnerDrawWidget : public QAbstractButton {
  public:
    OwnerDrawWidget(ControlHost* h, QWidget* parent);
    ControlHost* host;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

class ControlHost : public QObject, public SurfaceOwner {
  public:
    ControlHost(WindowHost& owner, const ControlTemplate& t, const Rect& pixels, int group);
    ~ControlHost() override;

    void setText(std::string_view cp932);
    std::string text() const;
    void setGeometry(const Rect& r);
    void setChecked(bool checked);
    int addString(std::string_view cp932);
    void clearList();
    void select(int index);
    void setColourLook(bool transparentOnGrey);
    void redraw();  // an owner-drawn button asks its window to draw it
    void showPixels(const Rect& r) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void scrollAction(int action);

    WindowHost& owner;
    const int id;
    const ControlKind kind;
    const unsigned style;
    const int group;
    QPointer<QWidget> widget;
    std::vector<std::string> items;  // list entries, CP932
    int selection = -1;
    int textLimit = -1;
    int lastTrack = 0;
    QString accepted;  // the edit's text within its limit
    bool settingText = false;
    std::shared_ptr<Surface> surface;  // owner-drawn button
};

}  // namespace vomakl::ui::detail
