/*
 * Gathers dialog registrations into one list; each keeps its template's address and a view of its
 * name, so both must outlive the list.
 */
#include "screen/ui/dialog_templates.h"

namespace vomakl {

namespace {

std::vector<RegisteredDialog>& registry() {
    static std::vector<RegisteredDialog> all;
    return all;
}

}  // namespace

DialogTemplateEntry::DialogTemplateEntry(std::string_view name, const ui::DialogTemplate& t,
                                         int focusOnOpen) {
    registry().push_back({name, &t, focusOnOpen});
}

const std::vector<RegisteredDialog>& registeredDialogs() {
    return registry();
}

}  // namespace vomakl
