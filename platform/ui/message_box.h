#pragma once
// Message boxes: modal, with the game's text, caption, icon and buttons. Timers and posted
// messages keep arriving while one is open.

#include <string>
#include <string_view>

namespace vomakl::ui {

class Application;
class Window;

enum class BoxIcon { None, Information, Warning, Error };
enum class BoxButtons { Ok, YesNo, RetryCancel };
enum class BoxResult { Ok, Yes, No, Retry, Cancel };

// What a message box shows (CP932 texts).
struct MessageBoxInfo {
    std::string text;
    std::string caption;
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
    Window* owner = nullptr;
};

// Text and caption are CP932; "\n" breaks a line. The owner is disabled while the box is
// open; pass app.focusWindow() for "the window that has the input focus", nullptr for none
// (then every window of the program waits).
BoxResult messageBox(Application& app, Window* owner, std::string_view textCp932,
                     std::string_view captionCp932, BoxIcon icon, BoxButtons buttons);

}  // namespace vomakl::ui
