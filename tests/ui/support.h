#pragma once
// Shared by the screen layer's tests: one application for the process, a driver, and
// small helpers.

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/testing/testing.h"
#include "platform/ui/ui.h"

namespace vomakl::ui::testsupport {

// The one application of the test process (started on first use, kept to the end).
Application& app();

// Each test gets a fresh driver and the standard 1024 x 768 metrics.
class UiTest : public ::testing::Test {
  protected:
    UiTest() : driver(app()) { app().setMetrics(ScreenMetrics{}); }
    UiTestDriver driver;
};

// A bitmap from rows of characters: '#' black, '.' white, 'r' red, 'g' green, 'b' blue,
// 'y' yellow; monochrome when mono is set ('#' 0, '.' 1).
Bitmap picture(const std::vector<std::string>& rows, bool mono = false);
// The bitmap back as rows of the same characters ('?' for any other colour).
std::vector<std::string> rowsOf(const Bitmap& b);
std::vector<std::string> rowsOf(const UiTestDriver& d, const Window& w, const Rect& r);

std::string dataPath(const std::string& relative);

}  // namespace vomakl::ui::testsupport

namespace vomakl::ui {
using testsupport::app;
}
