/*
 * Runs one table of calls on WindowNotices and BoxWaveWarnings through the headless driver, which
 * answers each box with Ok and records it. For each row the main window takes the focus, the call
 * shows its text, and the recorded box is compared with the row's caption, icon, button and owner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/ui/window_notices.h"
#include "platform/text/text.h"
#include "shell_fixture.h"

// The shared message boxes: text, caption, icon and buttons of each, owned by the window
// that has the input focus.

using namespace vomakl;
using namespace vomakl::literals;
using namespace vomakl::shelltest;

namespace {

TEST(WindowNotices, EachBoxWithItsCaptionIconAndButton) {
    Shell s;
    WindowNotices notices(application());
    BoxWaveWarnings waves(application());
    const struct {
        std::function<void(std::string_view)> show;
        std::string text;
        const char* caption;
        ui::BoxIcon icon;
    } cases[] = {
        {[&](std::string_view t) { notices.showCaution(t); }, "書き込み異常"_sj, "VomakL：注意",
         ui::BoxIcon::Information},
        {[&](std::string_view t) { notices.showCaution(t); },
         "コンピュータは艦船の配置に失敗しました。\nルールを見直してください"_sj, "VomakL：注意",
         ui::BoxIcon::Information},
        {[&](std::string_view t) { notices.showFileError(t); }, "データが読み出せません。"_sj,
         "ファイル処理", ui::BoxIcon::None},
        {[&](std::string_view t) { waves.showWaveWarning(t); }, "koma0.wav"_sj, "ＷＡＶＥ出力警告",
         ui::BoxIcon::Warning},
    };
    s.driver.onMessageBox([](const ui::MessageBoxInfo&) { return ui::BoxResult::Ok; });
    for (const auto& c : cases) {
        s.main.setFocus();
        // The focus must have arrived before the call, since the owner expected below is the
        // focused window.
        s.driver.runFor(20);
        ASSERT_EQ(application().focusWindow(), &s.main);
        // The driver's list grows from row to row, from 0 before the first call to 3 before the
        // fourth, so only the difference shows that this call opened exactly one box.
        const std::size_t before = s.driver.messageBoxes().size();
        c.show(c.text);
        ASSERT_EQ(s.driver.messageBoxes().size(), before + 1);
        const ui::MessageBoxInfo& box = s.driver.messageBoxes().back();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(text::toUtf8(box.caption), c.caption);
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.buttons, ui::BoxButtons::Ok);
        EXPECT_EQ(box.owner, &s.main);
    }
    EXPECT_EQ(s.driver.openMessageBoxes(), 0);
}

}  // namespace
