// The menu bar of a main window.

#include "platform/ui/impl/menu_bar.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <vector>

#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/impl/window_host.h"

namespace vomakl::ui::detail {

// Turns a flat list of entries into nested toolkit menus and keeps each item's action under its
// command id, by which the later calls read and change it. A choice, by hand or through trigger(),
// runs the lambda connected here, which posts a CommandEvent to the receiver instead of calling
// it. Calls with an unknown id change nothing and return false or an empty text.
void MenuBar::build(QWidget& top, std::span<const MenuEntry> entries, QObject& commands) {
    bar_ = new QMenuBar(&top);
    bar_->setNativeMenuBar(false);
    // The pop-ups not yet ended, innermost last: popup A, item 1, popup B, item 2 puts item 2 in
    // B, which sits inside A.
    std::vector<QMenu*> open;
    for (const MenuEntry& e : entries) {
        const QString label = QString::fromStdString(toolkitMnemonicText(e.text));
        switch (e.kind) {
            case MenuEntryKind::Popup:
                open.push_back(open.empty() ? bar_->addMenu(label) : open.back()->addMenu(label));
                break;
            case MenuEntryKind::EndPopup:
                if (!open.empty()) {
                    open.pop_back();
                }
                break;
            case MenuEntryKind::Separator:
                if (!open.empty()) {
                    open.back()->addSeparator();
                }
                break;
            case MenuEntryKind::Item: {
                QAction* a = open.empty() ? bar_->addAction(label) : open.back()->addAction(label);
                const int id = e.id;
                // The text is kept as a view, so the template's characters must outlive this
                // entry.
                items_[id] = Item{a, e.text, std::nullopt, false};
                QObject* target = &commands;
                QObject::connect(a, &QAction::triggered, target, [this, id, target] {
                    auto it = items_.find(id);
                    if (it != items_.end()) {
                        // The toolkit flips a checkable action before this runs; putting the
                        // recorded state back leaves the tick to check() alone.
                        it->second.action->setChecked(it->second.checked);
                    }
                    // As a posted command: the menu has closed when it arrives.
                    QCoreApplication::postEvent(target, new CommandEvent(id, NOTIFY_CLICKED));
                });
                break;
            }
        }
    }
}

// Deletes no widget; it drops the raw action pointers, which are valid only while the bar lives.
void MenuBar::clear() {
    items_.clear();
    bar_ = nullptr;
}

void MenuBar::setGeometry(int width, int height) {
    if (bar_) {
        bar_->setGeometry(0, 0, width, height);
    }
}

void MenuBar::check(int id, bool checked) {
    auto it = items_.find(id);
    if (it != items_.end()) {
        it->second.checked = checked;
        // Only a checked item is checkable, so that an unchecked one shows no empty box.
        it->second.action->setCheckable(checked);
        it->second.action->setChecked(checked);
    }
}

bool MenuBar::isChecked(int id) const {
    auto it = items_.find(id);
    return it != items_.end() && it->second.checked;
}

void MenuBar::enable(int id, bool enabled) {
    auto it = items_.find(id);
    if (it != items_.end()) {
        it->second.action->setEnabled(enabled);
    }
}

bool MenuBar::isEnabled(int id) const {
    auto it = items_.find(id);
    return it != items_.end() && it->second.action->isEnabled();
}

void MenuBar::setText(int id, std::string_view cp932) {
    auto it = items_.find(id);
    if (it != items_.end()) {
        // Kept apart from the label, whose mnemonics are rewritten, so that text() returns exactly
        // what was set.
        it->second.text = std::string(cp932);
        it->second.action->setText(
            QString::fromStdString(toolkitMnemonicText(text::toUtf8(cp932))));
    }
}

std::string MenuBar::text(int id) const {
    auto it = items_.find(id);
    if (it == items_.end()) {
        return {};
    }
    return it->second.text ? *it->second.text : text::toCp932(it->second.templateText);
}

bool MenuBar::trigger(int id) {
    auto it = items_.find(id);
    // A disabled action would ignore the trigger silently, so it is tested first to report false.
    if (it == items_.end() || !it->second.action->isEnabled()) {
        return false;
    }
    // This only posts the command, which is still waiting in the event queue when true is
    // returned.
    it->second.action->trigger();
    return true;
}

int MenuBar::idOf(const QAction* action) const {
    for (const auto& [id, item] : items_) {
        if (item.action == action) {
            return id;
        }
    }
    return 0;
}

}  // namespace vomakl::ui::detail
