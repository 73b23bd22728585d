#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/ui/notice_dialog.h"
#include "board/ui/colour_dialog.h"
#include "board/ui/speed_dialog.h"
#include "fixture.h"
#include "game/ui/rule_dialog.h"
#include "net/ui/entry_dialog.h"
#include "net/ui/message_set_dialog.h"
#include "platform/text/text.h"

// Every dialog template of the game: controls inside the dialog, ids unique, the tab order
// that of the template, the dialog on a 640 x 480 screen and every single-line text inside
// its control with the game's font. A new dialog joins by a line in the table.

using namespace vomakl;
using namespace vomakl::dialogtest;

namespace {

struct NamedTemplate {
    const char* name;
    const ui::DialogTemplate& dialog;
};

const NamedTemplate TEMPLATES[] = {
    {"MODE", MODE_TEMPLATE}, {"MESSAGE", MESSAGE_TEMPLATE}, {"ABOUTBOX", ABOUTBOX_TEMPLATE},
    {"RULE", RULE_TEMPLATE}, {"SELPAT", SELPAT_TEMPLATE},   {"SPEED", SPEED_TEMPLATE},
    {"SETMESSAGE", SETMESSAGE_TEMPLATE},
};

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
    std::vector<Rect> controls;         // pixels, as the controls stand
    std::vector<int> textWidths;        // of each control's template text, -1 for none
    std::vector<Rect> mappedUnits;      // the template rectangles mapped to pixels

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
    for (const NamedTemplate& n : TEMPLATES) {
        SCOPED_TRACE(n.name);
        const ui::DialogTemplate& t = n.dialog;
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
    for (const NamedTemplate& n : TEMPLATES) {
        SCOPED_TRACE(n.name);
        Measured d(n.dialog);
        s.driver.onDialog([&](ui::Dialog& open) { open.end(0); });
        ASSERT_EQ(d.run(n.dialog, &s.main), 0);
        s.driver.onDialog({});
        EXPECT_LE(d.outer.width(), 640);
        EXPECT_LE(d.outer.height(), 480);
        const Rect whole = d.mapDialogRect(Rect::xywh(0, 0, n.dialog.w, n.dialog.h));
        EXPECT_EQ(d.client.width(), whole.width());
        for (std::size_t i = 0; i < n.dialog.controls.size(); ++i) {
            const ui::ControlTemplate& c = n.dialog.controls[i];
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

TEST(DialogTemplates, TabWalksTheTabStopsInTheTemplatesOrder) {
    Screen s;
    for (const NamedTemplate& n : TEMPLATES) {
        SCOPED_TRACE(n.name);
        std::vector<int> expected;
        for (const ui::ControlTemplate& c : n.dialog.controls) {
            if (takesTabFocus(c)) {
                expected.push_back(c.id);
            }
        }
        ASSERT_FALSE(expected.empty());
        std::vector<int> visited;
        Measured d(n.dialog);
        s.driver.onDialog([&](ui::Dialog& open) {
            s.driver.focus(open, expected.front());
            // Once round and back to the first.
            for (std::size_t k = 0; k <= expected.size(); ++k) {
                for (const ui::ControlTemplate& c : n.dialog.controls) {
                    if (c.id > 0 && open.item(c.id).hasFocus()) {
                        visited.push_back(c.id);
                    }
                }
                s.driver.pressTab(open);
            }
            open.end(0);
        });
        d.run(n.dialog, &s.main);
        s.driver.onDialog({});
        expected.push_back(expected.front());
        EXPECT_EQ(visited, expected);
    }
}

}  // namespace
