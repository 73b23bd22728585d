#include <gtest/gtest.h>

#include "app/setting_values.h"
#include "game/ui/values/judgement_values.h"
#include "game/ui/match_table.h"
#include "game/ui/values/match_table_values.h"
#include "platform/text/text.h"
#include "screen/ui/placement.h"
#include "screen_fixture.h"

// The match table on the screen: its window, the rectangle it records for "RWIN", where a
// stored position puts it, and which columns it fills.

using namespace vomakl;
using namespace vomakl::literals;
using namespace vomakl::paneltest;

namespace {

struct TableScreen : Screen {
    explicit TableScreen(int roundLimit = 21)
        : Screen(rules(roundLimit)), table(application(), game, metrics) {
        EXPECT_TRUE(table.create(main));
    }
    static RuleSet rules(int roundLimit) {
        RuleSet r;
        r.roundLimit = roundLimit;
        return r;
    }
    Size created() const {
        return matchTableSize(game.rules.roundLimit, application().metrics(),
                              fontMetrics(metrics));
    }
    Size fitted() const {
        return matchTableFittedSize(game.rules.roundLimit, application().metrics(),
                                    fontMetrics(metrics));
    }
    MatchTable table;
};

TEST(MatchTable, CreatedHiddenWiderThanTheTable) {
    TableScreen s;
    EXPECT_FALSE(s.table.isVisible());
    EXPECT_EQ(s.table.caption(), "対戦結果"_sj);
    const Rect r = s.table.rect();
    EXPECT_EQ(r.width(), s.created().width);
    EXPECT_EQ(r.height(), s.created().height);
    // Client area: exactly twelve rows.
    EXPECT_EQ(s.table.clientRect().height(), 12 * (s.metrics.lineHeight + 2));
    // Nothing is recorded before the game set-up has placed it.
    EXPECT_FALSE(s.table.recordedRect().has_value());
}

TEST(MatchTable, RecordsItsRectangleOnEveryMoveWhileNotMinimised) {
    TableScreen s;
    s.table.placeForMatch("", s.main);  // no stored position: centred over the main window
    const Rect m = s.main.rect();
    const Rect centred = s.table.rect();
    EXPECT_EQ(centred.left, (m.left + m.right - s.created().width) / 2);
    EXPECT_EQ(centred.top, (m.top + m.bottom - s.created().height) / 2);
    ASSERT_TRUE(s.table.recordedRect().has_value());
    EXPECT_EQ(*s.table.recordedRect(), centred);

    s.table.show();
    const int w = centred.width(), h = centred.height();
    s.table.move(100, 120, w, h);  // as when the player drags it by its caption
    EXPECT_EQ(*s.table.recordedRect(), (Rect{100, 120, 100 + w, 120 + h}));
    EXPECT_EQ(rwinValue(s.table.recordedRect()),
              std::to_string(100) + " 120 " + std::to_string(w) + " " + std::to_string(h));

    s.driver.minimise(s.table);
    ASSERT_TRUE(s.driver.runUntil([&] { return s.table.isMinimised(); }, 1000));
    s.table.move(300, 310, w, h);
    EXPECT_EQ(*s.table.recordedRect(), (Rect{100, 120, 100 + w, 120 + h}));
    s.driver.restore(s.table);
}

TEST(MatchTable, StoredPositionFitsTheTableAndStaysOnScreen) {
    TableScreen s;
    const ScreenMetrics& m = application().metrics();
    const Size f = s.fitted();
    const struct {
        const char* rwin;
        int x, y;
    } cases[] = {
        {"312 240 186 232", 312, 240},
        {"-50 -20 0 0", 0, 0},
        {"5000 5000 186 232", m.screenWidth - f.width, m.screenHeight - f.height},
    };
    for (const auto& c : cases) {
        s.table.placeForMatch(c.rwin, s.main);
        EXPECT_EQ(s.table.rect(), Rect::xywh(c.x, c.y, f.width, f.height)) << c.rwin;
        EXPECT_EQ(*s.table.recordedRect(), s.table.rect()) << c.rwin;
    }
}

// K = 6, round 2 being played: the columns of rounds 1 and 2 hold counts, round 3 (first
// column of the second band) only its number.
TEST(MatchTable, CountsUpToTheCurrentRound) {
    TableScreen s(6);
    s.game.roundHits[Battleship][1] = 1;
    s.game.currentRound = 2;
    s.table.placeForMatch("", s.main);
    s.table.show();
    s.table.repaintNow();
    const MatchTableLayout l = matchTableLayout(6, fontMetrics(s.metrics));
    const auto cell = [&](int band, int column, int row) {
        const int x = l.labelColumn + column * l.roundColumn;
        const int y = (4 * band + row) * l.rowHeight;
        return Rect{x + 2, y + 2, x + l.roundColumn - 1, y + l.rowHeight - 1};
    };
    for (int row = 0; row < 4; ++row) {
        EXPECT_GT(s.driver.countPixels(s.table, cell(0, 0, row), ui::BLACK), 0) << row;
        EXPECT_GT(s.driver.countPixels(s.table, cell(0, 1, row), ui::BLACK), 0) << row;
    }
    EXPECT_GT(s.driver.countPixels(s.table, cell(1, 0, 0), ui::BLACK), 0);
    for (int row = 1; row < 4; ++row) {
        EXPECT_EQ(s.driver.countPixels(s.table, cell(1, 0, row), ui::BLACK), 0) << row;
    }
    // The band lines are white on the light grey.
    EXPECT_EQ(s.driver.pixel(s.table, 1, 4 * l.rowHeight), ui::WHITE);
    EXPECT_EQ(s.driver.pixel(s.table, 1, 4 * l.rowHeight + 1), ui::WHITE);
    EXPECT_EQ(s.driver.pixel(s.table, 1, 4 * l.rowHeight + 2), ui::LIGHT_GREY);
}

// Every row label stands inside the label column with grey between its last ink and the
// column's white line, and no text touches a line. With the game's face the column is
// 3 x 16 + 6 = 54 pixels for labels of three 16-pixel characters from x = 2 (ending at 50).
TEST(MatchTable, RowLabelsKeepClearOfTheColumnLines) {
    TableScreen s(21);
    s.game.currentRound = 8;
    s.table.placeForMatch("", s.main);
    s.table.show();
    s.table.repaintNow();
    const MatchTableLayout l = matchTableLayout(21, fontMetrics(s.metrics));
    const int lastRow = 12 * l.rowHeight;
    for (int y = 0; y < lastRow; ++y) {
        ASSERT_EQ(s.driver.pixel(s.table, l.labelColumn, y), ui::WHITE) << "row " << y;
        ASSERT_EQ(s.driver.pixel(s.table, l.labelColumn + 1, y), ui::WHITE) << "row " << y;
    }
    for (int band = 0; band < 3; ++band) {
        for (int row = 0; row < 4; ++row) {
            const int top = (4 * band + row) * l.rowHeight;
            // Inside the row's lines (the doubled band line included).
            const Rect label{0, top + 2, l.labelColumn, top + l.rowHeight};
            int right = -1;
            for (int y = label.top; y < label.bottom; ++y) {
                for (int x = label.left; x < label.right; ++x) {
                    if (s.driver.pixel(s.table, x, y) == ui::BLACK) {
                        right = std::max(right, x);
                    }
                }
            }
            EXPECT_GE(right, 40) << "band " << band << " row " << row << ": label drawn";
            EXPECT_LE(right, l.labelColumn - 3) << "band " << band << " row " << row;
            // The row lines above and below stay white across the label column.
            for (int x = 0; x < l.labelColumn; ++x) {
                EXPECT_EQ(s.driver.pixel(s.table, x, top), ui::WHITE) << x;
            }
        }
    }
}

}  // namespace
