#include <gtest/gtest.h>

#include <string>

#include "screen_fixture.h"

// Golden pictures of the main window's boards. VOMAKL_UPDATE_GOLDEN=1 writes them anew.

using namespace vomakl;
using vomakl::testing::Screen;

namespace {

std::string goldenPath(const std::string& name) {
    return std::string(VOMAKL_BOARD_GOLDEN_DIR) + "/" + name + ".png";
}

TEST(Golden, EmptyBoards) {
    const struct { int cellSize, boardSize; } cases[] = {{26, 5}, {26, 10}, {40, 5}, {40, 10}};
    for (const auto& c : cases) {
        Screen s(c.cellSize, c.boardSize);
        const std::string name =
            "empty_c" + std::to_string(c.cellSize) + "_n" + std::to_string(c.boardSize);
        const ui::GoldenCheck check = ui::checkGolden(s.driver, s.window, goldenPath(name));
        EXPECT_TRUE(check.ok) << check.message;
    }
}

}  // namespace
