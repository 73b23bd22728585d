// Embedded pictures, golden images and the help viewer.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/ui/support.h"

namespace vomakl::ui {
namespace {

using testsupport::rowsOf;

// Embedded pictures are loaded by name into bitmaps and checked cell by cell, mostly through the
// character rows of rowsOf. The golden image and help viewer tests write their own files into the
// temporary directory and go through checkGolden or the driver. Each test has a fresh driver, but
// the application behind it is shared by the whole process, so viewer or environment state left
// behind could reach later tests.
class PicturesTest : public testsupport::UiTest {};

TEST_F(PicturesTest, A16ColourPictureLoadsAsColour) {
    const Bitmap sheet = Bitmap::load("SHEET");
    ASSERT_FALSE(sheet.isNull());
    EXPECT_FALSE(sheet.isMonochrome());
    EXPECT_EQ(sheet.width(), 4);
    EXPECT_EQ(sheet.height(), 3);
    EXPECT_EQ(rowsOf(sheet), (std::vector<std::string>{".rgb", "#.y.", "?..?"}));
    // rowsOf gives '?' for a colour outside its six letters, so the grey and cyan ends of the last
    // row are told apart by value.
    EXPECT_EQ(sheet.pixel(0, 2), rgb(128, 128, 128));
    EXPECT_EQ(sheet.pixel(3, 2), rgb(0, 255, 255));
}

TEST_F(PicturesTest, AOneBitPictureLoadsAsMonochromeByAnyCase) {
    for (const char* name : {"Mono", "MONO", "mono"}) {
        const Bitmap m = Bitmap::load(name);
        ASSERT_FALSE(m.isNull()) << name;
        EXPECT_TRUE(m.isMonochrome());
        EXPECT_EQ(rowsOf(m), (std::vector<std::string>{".#..#", "####."}));
    }
    // Copied into colour, 1 takes the background colour and 0 the text colour: the title's
    // yellow on blue.
    const Bitmap m = Bitmap::load("Mono");
    Bitmap screen = Bitmap::colour(5, 2);
    Canvas c(screen);
    c.setTextColour(rgb(255, 255, 0));
    c.setBackgroundColour(rgb(64, 32, 255));
    c.bitBlt(0, 0, 5, 2, m, 0, 0, RasterOp::SrcCopy);
    // The picture's first row is ".#..#": its cell 0 is a 1 and turns blue, its cell 1 is a 0 and
    // turns yellow.
    EXPECT_EQ(screen.pixel(0, 0), rgb(64, 32, 255));
    EXPECT_EQ(screen.pixel(1, 0), rgb(255, 255, 0));
}

TEST_F(PicturesTest, APictureListedAfterTheEmbeddingCallIsThereToo) {
    const Bitmap later = Bitmap::load("Later");
    ASSERT_FALSE(later.isNull());
    EXPECT_EQ(rowsOf(later)[0], "#.#");
}

TEST_F(PicturesTest, AMissingPictureIsANullBitmapThatDrawsNothing) {
    // The name must be one that is not embedded in this test program.
    const Bitmap none = Bitmap::load("kedori");
    EXPECT_TRUE(none.isNull());
    Bitmap screen = testsupport::picture({"rr"});
    Canvas c(screen);
    c.bitBlt(0, 0, 2, 1, none, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(rowsOf(screen)[0], "rr");
}

TEST_F(PicturesTest, GoldenImagesMatchWriteAndReportDifferences) {
    const std::string dir = ::testing::TempDir() + "vomakl-golden-test";
    // An image left by an earlier run would make the first check find a golden image. Nothing here
    // recreates the directory, so the writing call must manage without it.
    std::filesystem::remove_all(dir);
    const std::string path = dir + "/sample.png";
    Bitmap b = testsupport::picture({"rgb", "y#."});
    EXPECT_FALSE(checkGolden(b, path).ok) << "no golden image yet";
    // The variable holds for the whole process, so it is set around the one writing call only; the
    // checks after it must compare with the stored image.
    setenv("VOMAKL_UPDATE_GOLDEN", "1", 1);
    const GoldenCheck written = checkGolden(b, path);
    unsetenv("VOMAKL_UPDATE_GOLDEN");
    EXPECT_TRUE(written.ok) << written.message;
    EXPECT_TRUE(checkGolden(b, path).ok);
    // Only the last cell of the second row changes, '.' to '#', hence one pixel at (2, 1).
    Bitmap other = testsupport::picture({"rgb", "y##"});
    const GoldenCheck differs = checkGolden(other, path);
    EXPECT_FALSE(differs.ok);
    EXPECT_NE(differs.message.find("1 pixels differ, the first at (2, 1)"), std::string::npos)
        << differs.message;
    EXPECT_FALSE(checkGolden(testsupport::picture({"rg"}), path).ok);
}

TEST_F(PicturesTest, TheHelpViewerShowsAFileAndIgnoresAMissingOne) {
    EXPECT_FALSE(app().showHelp("/nonexistent/vomakl.hlp"));
    const std::string path = ::testing::TempDir() + "vomakl-help.hlp";
    {
        // The stream's block ends before showHelp, which closes the file and puts its text on
        // disk.
        std::ofstream f(path);
        f << "<html><head><title>遊び方</title></head><body><p>ok</p></body></html>";
    }
    EXPECT_TRUE(app().showHelp(path));
    std::remove(path.c_str());
}

// The help viewer is the game's own window: Escape, Ctrl+W and its button close it from
// wherever its focus is, without a window manager's close box; other keys leave it open.
TEST_F(PicturesTest, TheHelpViewerClosesByEscapeCtrlWAndItsButton) {
    const std::string path = ::testing::TempDir() + "vomakl-help-keys.hlp";
    {
        std::ofstream f(path);
        f << "<html><head><title>遊び方</title></head><body>";
        for (int i = 0; i < 200; ++i) {
            f << "<p>line " << i << "</p>";
        }
        f << "</body></html>";
    }
    for (const char* key : {"Esc", "Ctrl+W"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(app().showHelp(path));
        ASSERT_TRUE(driver.helpViewerShown());
        // Near misses are among these: W without Ctrl, Ctrl with another letter, Escape with
        // Shift. A true result from the driver shows that the key had a viewer to go to.
        for (const char* other : {"PgDown", "Down", "W", "Ctrl+Q", "Shift+Esc"}) {
            EXPECT_TRUE(driver.pressKeyInHelpViewer(other));
            EXPECT_TRUE(driver.helpViewerShown()) << other << " closed it";
        }
        EXPECT_TRUE(driver.pressKeyInHelpViewer(key));
        EXPECT_FALSE(driver.helpViewerShown());
        EXPECT_FALSE(driver.pressKeyInHelpViewer(key)) << "no keys once it is gone";
    }
    ASSERT_TRUE(app().showHelp(path));
    EXPECT_TRUE(driver.clickHelpViewerClose());
    EXPECT_FALSE(driver.helpViewerShown());
    // Shown again, it is the same viewer, open again.
    ASSERT_TRUE(app().showHelp(path));
    EXPECT_TRUE(driver.helpViewerShown());
    // Closed at the end, so that the shared application does not carry an open viewer into later
    // tests.
    EXPECT_TRUE(driver.pressKeyInHelpViewer("Esc"));
    std::remove(path.c_str());
}

}  // namespace
}  // namespace vomakl::ui
