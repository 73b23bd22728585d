#pragma once
// What differs between the kinds of control: the widget that stands for it, and how its text
// is set and read. One row per ControlKind.

#include <QString>
#include <QWidget>
#include <string_view>

#include "platform/ui/controls.h"

namespace vomakl::ui::detail {

class ControlHost;

struct ControlKindOps {
    // Makes the widget on the parent and connects its signals to the control.
    QWidget* (*make)(ControlHost& c, const QString& label, const Rect& pixels, QWidget* parent);
    // The widget exists when these are called.
    void (*setText)(ControlHost& c, const QString& text, std::string_view cp932);
    QString (*text)(const ControlHost& c);
};

const ControlKindOps& opsOf(ControlKind kind);

}  // namespace vomakl::ui::detail
