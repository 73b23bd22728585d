#pragma once
// A window's menu bar: the toolkit's bar built from a template, and the items by command id
// with what the game set on them. A choice is posted to the window as a command.

#include <QMenuBar>
#include <QPointer>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/menu.h"

class QAction;

namespace vomakl::ui::detail {

class MenuBar {
  public:
    // Builds the bar on the top-level widget; its choices go to `commands` as CommandEvents.
    void build(QWidget& top, std::span<const MenuEntry> entries, QObject& commands);
    void clear();  // the bar goes with its widget
    bool exists() const { return !bar_.isNull(); }
    void setGeometry(int width, int height);

    bool has(int id) const { return items_.count(id) != 0; }
    void check(int id, bool checked);
    bool isChecked(int id) const;
    void enable(int id, bool enabled);
    bool isEnabled(int id) const;
    void setText(int id, std::string_view cp932);
    std::string text(int id) const;  // CP932, as last set
    // Chooses the item as the player would; false if there is none or it is greyed.
    bool trigger(int id);

    // The toolkit's bar (null before it is built), and the command id of one of its
    // actions (0 for a title, a separator or an action of no item), for reading it back.
    const QMenuBar* bar() const { return bar_.data(); }
    int idOf(const QAction* action) const;

  private:
    struct Item {
        QAction* action = nullptr;
        std::string_view templateText;    // UTF-8, until the game sets a text
        std::optional<std::string> text;  // CP932, as last set
        bool checked = false;
    };
    QPointer<QMenuBar> bar_;
    std::map<int, Item> items_;
};

}  // namespace vomakl::ui::detail
