// The test's environment as its CMake list gives it: every variable arrives, not only the
// first one.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/ui/support.h"

namespace vomakl::ui {
namespace {

TEST(TestEnvironment, EveryVariableOfTheListArrives) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(std::string(platform), "offscreen");
    // The second entry of the list.
    ASSERT_NE(std::getenv("VOMAKL_UI_TEST_DATA"), nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(testsupport::dataPath("fixtures/SHEET.bmp")));
}

}  // namespace
}  // namespace vomakl::ui
