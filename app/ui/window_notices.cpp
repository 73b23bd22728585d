/*
 * Shows game notices and WAV player warnings as message boxes with a single OK button. The focus
 * window is looked up on each call, so the owner is whichever window has the focus when the box
 * opens.
 */
#include "app/ui/window_notices.h"

#include "platform/text/text.h"
#include "platform/ui/message_box.h"

namespace vomakl {

using namespace vomakl::literals;

void WindowNotices::showCaution(std::string_view cp932) {
    ui::messageBox(app_, app_.focusWindow(), cp932, "VomakL：注意"_sj, ui::BoxIcon::Information,
                   ui::BoxButtons::Ok);
}

void WindowNotices::showFileError(std::string_view cp932) {
    ui::messageBox(app_, app_.focusWindow(), cp932, "ファイル処理"_sj, ui::BoxIcon::None,
                   ui::BoxButtons::Ok);
}

void BoxWaveWarnings::showWaveWarning(std::string_view cp932) {
    ui::messageBox(app_, app_.focusWindow(), cp932, waveWarningCaption(), ui::BoxIcon::Warning,
                   ui::BoxButtons::Ok);
}

}  // namespace vomakl
