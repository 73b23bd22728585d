#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/text/text.h"
#include "screen/ui/dialog_templates.h"

// Every dialog template of the game, as the templates register themselves: controls inside
// the dialog, ids unique, the focus where it belongs once the dialog is open and shown on
// every control that has it, the tab order that of the template, the dialog on a 640 x 480
// screen and every single-line text inside its control with the game's font. The test is
// linked with every object of the screen libraries, and it checks that every template of
// the source tree is registered, so none is left out.

using namespace vomakl;
using namespace vomakl::dialogtest;

namespace {

const std::vector<RegisteredDialog>& templates() {
    return registeredDialogs();
}

bool takesTabFocus(const ui::ControlTemplate& c) {
    if (c.kind == ui::ControlKind::Static || c.kind == ui::ControlKind::StaticIcon ||
        (c.style & (ui::style::HIDDEN | ui::style::DISABLED)) != 0) {
        return false;
    }
    return (c.style & ui::style::TAB_STOP) != 0 || c.kind == ui::ControlKind::Edit ||
           c.kind == ui::ControlKind::ComboBox;
}

// Room a check box or radio button keeps for its mark beside the text.
constexpr int MARK_ROOM = 20;

// A dialog built from the template with no behaviour of its own, measured as it opens.
class Measured : public ui::Dialog {
  public:
    explicit Measured(const ui::DialogTemplate& t) : ui::Dialog(application()), t_(t) {}

    Rect outer, client;
    std::vector<Rect> controls;     // pixels, as the controls stand
    std::vector<int> textWidths;    // of each control's template text, -1 for none
    std::vector<Rect> mappedUnits;  // the template rectangles mapped to pixels

  protected:
    bool onInit() override {
        outer = rect();
        client = clientRect();
        ui::Canvas canvas = this->canvas();
        for (const ui::ControlTemplate& c : t_.controls) {
            controls.push_back(c.id > 0 ? item(c.id).rect() : Rect{});
            mappedUnits.push_back(mapDialogRect(Rect::xywh(c.x, c.y, c.w, c.h)));
            textWidths.push_back(c.text.empty() || c.kind == ui::ControlKind::StaticIcon
                                     ? -1
                                     : canvas.textWidth(text::toCp932(c.text)));
        }
        return true;
    }
    void onCommand(int, int) override {}

  private:
    const ui::DialogTemplate& t_;
};

TEST(DialogTemplates, ControlsInsideIdsUniqueInDialogUnits) {
    for (const RegisteredDialog& n : templates()) {
        SCOPED_TRACE(std::string(n.name));
        const ui::DialogTemplate& t = *n.dialog;
        EXPECT_GT(t.w, 0);
        EXPECT_GT(t.h, 0);
        std::set<int> ids;
        for (const ui::ControlTemplate& c : t.controls) {
            SCOPED_TRACE(c.id);
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            EXPECT_GT(c.w, 0);
            EXPECT_GT(c.h, 0);
            EXPECT_LE(c.x + c.w, t.w);
            EXPECT_LE(c.y + c.h, t.h);
            if (c.id > 0) {  // unnamed labels share -1
                EXPECT_TRUE(ids.insert(c.id).second) << "id used twice";
            } else {
                EXPECT_EQ(c.kind, ui::ControlKind::Static) << "only labels go unnamed";
            }
        }
        // Every dialog of the game has its button 10, where the pointer goes.
        EXPECT_EQ(ids.count(10), 1u);
    }
}

TEST(DialogTemplates, OnTheScreenEachFits640x480AndEveryTextItsControl) {
    Screen s;
    for (const RegisteredDialog& n : templates()) {
        SCOPED_TRACE(std::string(n.name));
        const ui::DialogTemplate& t = *n.dialog;
        Measured d(t);
        s.driver.onDialog([&](ui::Dialog& open) { open.end(0); });
        ASSERT_EQ(d.run(t, &s.main), 0);
        s.driver.onDialog({});
        EXPECT_LE(d.outer.width(), 640);
        EXPECT_LE(d.outer.height(), 480);
        const Rect whole = d.mapDialogRect(Rect::xywh(0, 0, t.w, t.h));
        EXPECT_EQ(d.client.width(), whole.width());
        for (std::size_t i = 0; i < t.controls.size(); ++i) {
            const ui::ControlTemplate& c = t.controls[i];
            SCOPED_TRACE(c.id);
            const Rect& r = c.id > 0 ? d.controls[i] : d.mappedUnits[i];
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, 0);
            EXPECT_LE(r.right, d.client.right);
            EXPECT_LE(r.bottom, d.client.bottom);
            // Single-line texts (labels less than two lines high, buttons, marks) fit.
            const bool singleLine = c.kind != ui::ControlKind::Static || c.h < 16;
            if (d.textWidths[i] >= 0 && singleLine) {
                const bool marked =
                    c.kind == ui::ControlKind::CheckBox || c.kind == ui::ControlKind::RadioButton;
                EXPECT_LE(d.textWidths[i] + (marked ? MARK_ROOM : 0), d.mappedUnits[i].width())
                    << std::string(c.text);
            }
        }
    }
}

// The pixels of a control as the screen shows it.
std::vector<ui::Colour> pixelsOf(Screen& s, ui::Dialog& d, int id) {
    const Rect r = d.item(id).rect();
    const ui::Bitmap shot = s.driver.screenshot(d);
    std::vector<ui::Colour> out;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            out.push_back(shot.pixel(x, y));
        }
    }
    return out;
}

int focusedControl(const ui::DialogTemplate& t, ui::Dialog& d) {
    for (const ui::ControlTemplate& c : t.controls) {
        if (c.id > 0 && d.item(c.id).hasFocus()) {
            return c.id;
        }
    }
    return 0;
}

// Opened as the game opens it, the dialog has the focus on the control its design gives it
// (the first tab stop, or the one named where the dialog says otherwise); then Tab walks
// the tab stops in the template's order and round to the first again, and each control
// looks different while it has the focus.
TEST(DialogTemplates, OpenWithTheFocusWhereItBelongsAndTabWalksTheTabStopsShowingTheFocus) {
    Screen s;
    for (const RegisteredDialog& n : templates()) {
        SCOPED_TRACE(std::string(n.name));
        const ui::DialogTemplate& t = *n.dialog;
        std::vector<int> expected;
        for (const ui::ControlTemplate& c : t.controls) {
            if (takesTabFocus(c)) {
                expected.push_back(c.id);
            }
        }
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(n.focusOnOpen, expected.front()) << "the design's focus is the first tab stop";
        std::vector<int> visited;
        int onOpen = -1;
        Measured d(t);
        s.driver.onDialog([&](ui::Dialog& open) {
            onOpen = focusedControl(t, open);
            std::vector<std::vector<ui::Colour>> focused;
            // Once round and back to the first.
            for (std::size_t k = 0; k <= expected.size(); ++k) {
                const int id = focusedControl(t, open);
                visited.push_back(id);
                focused.push_back(id > 0 ? pixelsOf(s, open, id) : std::vector<ui::Colour>{});
                s.driver.pressTab(open);
            }
            // Now the focus is on the second tab stop: every other one shows it no more.
            for (std::size_t k = 0; k < expected.size(); ++k) {
                if (visited[k] > 0 && visited[k] != focusedControl(t, open)) {
                    EXPECT_NE(pixelsOf(s, open, visited[k]), focused[k])
                        << visited[k] << " shows no focus";
                }
            }
            open.end(0);
        });
        d.run(t, &s.main);
        s.driver.onDialog({});
        EXPECT_EQ(onOpen, n.focusOnOpen);
        expected.push_back(expected.front());
        EXPECT_EQ(visited, expected);
    }
}

// Every template defined in the game's folders is registered, and the walk sees them all.
TEST(DialogTemplates, EveryTemplateOfTheSourceTreeIsRegisteredAndWalked) {
    const std::regex defined(R"(ui::DialogTemplate\s+(\w+)\s*\{)");
    const std::regex entry(R"(DialogTemplateEntry\s+\w+\s*\{\s*"\w+"\s*,\s*(\w+))");
    std::set<std::string> definedNames, registeredNames;
    for (const char* folder : {"app", "board", "game", "net"}) {
        const auto root = std::filesystem::path(VOMAKL_SOURCE_DIR) / folder;
        for (const auto& f : std::filesystem::recursive_directory_iterator(root)) {
            const auto ext = f.path().extension();
            if (!f.is_regular_file() || (ext != ".h" && ext != ".cpp")) {
                continue;
            }
            std::ifstream in(f.path());
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            for (std::sregex_iterator m(text.begin(), text.end(), defined), end; m != end; ++m) {
                definedNames.insert((*m)[1]);
            }
            for (std::sregex_iterator m(text.begin(), text.end(), entry), end; m != end; ++m) {
                registeredNames.insert((*m)[1]);
            }
        }
    }
    EXPECT_FALSE(definedNames.empty());
    EXPECT_EQ(registeredNames, definedNames) << "a template without its DialogTemplateEntry";
    EXPECT_EQ(templates().size(), definedNames.size()) << "an entry the test is not linked with";
    std::set<const ui::DialogTemplate*> distinct;
    std::set<std::string_view> names;
    for (const RegisteredDialog& n : templates()) {
        EXPECT_TRUE(distinct.insert(n.dialog).second) << n.name;
        EXPECT_TRUE(names.insert(n.name).second) << n.name;
    }
}

}  // namespace
