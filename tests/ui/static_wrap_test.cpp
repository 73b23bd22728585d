// Static texts that wrap: broken at blanks, after Japanese punctuation and at line breaks,
// never inside a sentence that fits a line of its own, and never with a closing mark at the
// start of a line. Each case compares a static holding the text with a static beside it
// holding the expected lines, which need no breaking.

#include "platform/text/text.h"
#include "tests/ui/support.h"

namespace vomakl::ui {
namespace {

using namespace vomakl::literals;

constexpr int WRAPPED = 1, EXPECTED = 2;

// Two statics 100 units (200 pixels of the game's face) wide, side by side.
constexpr ControlTemplate CONTROLS[] = {
    {WRAPPED, ControlKind::Static, "", 0, 0, 0, 100, 32},
    {EXPECTED, ControlKind::Static, "", 0, 110, 0, 100, 32},
};
constexpr DialogTemplate TEMPLATE{"wrap", "System", 8,       dialog_style::CAPTION, 0, 0,
                                  210,    32,       CONTROLS};

class TwoStatics : public Dialog {
  public:
    TwoStatics(Application& a, std::string text, std::string lines)
        : Dialog(a), text_(std::move(text)), lines_(std::move(lines)) {}
    std::string heldText;

  protected:
    bool onInit() override {
        item(WRAPPED).setText(text_);
        item(EXPECTED).setText(lines_);
        heldText = item(WRAPPED).text();
        return true;
    }

    // The statics fill their own grey, so they show whatever the dialog's own painting.
    bool onControlColour(int) override { return true; }

  private:
    std::string text_, lines_;
};

class StaticWrapTest : public testsupport::UiTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(main.create({WindowKind::Main}, "m", 40, 30, 600, 400));
        main.show();
    }
    Window main{app()};
};

TEST_F(StaticWrapTest, BreaksBetweenWordsAndPhrasesOnly) {
    const struct {
        const char* what;
        std::string text;
        std::string lines;  // joined by line feeds
    } cases[] = {
        {"a sentence that fits a line of its own",
         "Unknownさん，今晩は。\n　参加者が既に２人います。　"_sj,
         "Unknownさん，今晩は。\n\n参加者が既に２人います。"_sj},
        {"after the comma, not before the full stop",
         "ABCさん，お早うございます。\n　ゲームに参加できます。　"_sj,
         "ABCさん，\nお早うございます。\n　ゲームに参加できます。"_sj},
        {"words", "one two three four five six seven", "one two three four five\nsix seven"},
        {"a word longer than the line", "abcdefghijklmnopqrstuvwxyzABCD",
         "abcdefghijklmnopqrstuvwxy\nzABCD"},
        {"no full stop at the start of a line", "あいうえおかきくけこさし。ABC"_sj,
         "あいうえおかきくけこさ\nし。ABC"_sj},
        {"CR LF and CR", "ab\r\ncd\ref", "ab\ncd\nef"},
    };
    for (const auto& c : cases) {
        TwoStatics d(app(), c.text, c.lines);
        bool compared = false;
        driver.onDialog([&](Dialog& dialog) {
            driver.runFor(20);
            const Bitmap shot = driver.screenshot(dialog);
            const Rect a = dialog.item(WRAPPED).rect();
            const Rect b = dialog.item(EXPECTED).rect();
            ASSERT_EQ(a.width(), b.width());
            int differing = 0, ink = 0;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    const Colour p = shot.pixel(a.left + x, a.top + y);
                    differing += p != shot.pixel(b.left + x, b.top + y);
                    ink += p == BLACK;
                }
            }
            EXPECT_EQ(differing, 0) << c.what;
            EXPECT_GT(ink, 0) << c.what;
            compared = true;
            dialog.end(0);
        });
        d.run(TEMPLATE, &main);
        driver.onDialog({});
        EXPECT_TRUE(compared) << c.what;
        // The control holds the text as it was set.
        EXPECT_EQ(d.heldText, c.text) << c.what;
    }
}

}  // namespace
}  // namespace vomakl::ui
