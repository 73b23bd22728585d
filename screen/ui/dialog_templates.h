#pragma once
// Every dialog template of the game, each registered beside its definition by an entry:
//
//     inline const DialogTemplateEntry SELPAT_ENTRY{"SELPAT", SELPAT_TEMPLATE, SELPAT_OK};
//
// The entry is an inline variable of the template's header, so any program that can run the
// dialog holds it; the list is built on first use, whatever the order in which the entries
// start. The tests walk the list.

#include <string_view>
#include <vector>

#include "platform/ui/dialog.h"

namespace vomakl {

struct RegisteredDialog {
    std::string_view name;  // the template's resource name
    const ui::DialogTemplate* dialog;
    int focusOnOpen;  // the control that has the focus once the dialog is open
};

class DialogTemplateEntry {
  public:
    DialogTemplateEntry(std::string_view name, const ui::DialogTemplate& t, int focusOnOpen);
};

// In the order the entries started.
const std::vector<RegisteredDialog>& registeredDialogs();

}  // namespace vomakl
