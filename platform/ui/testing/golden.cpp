// Golden images, drawn in the game's face.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cstdlib>

#include "platform/ui/impl/fonts.h"
#include "platform/ui/impl/surface.h"
#include "platform/ui/testing/testing.h"
#ifdef VOMAKL_TESTING_GTEST
#include <gtest/gtest.h>
#endif

namespace vomakl::ui {

namespace {

// The face every committed golden image was drawn in.
constexpr const char* GOLDEN_FACE = "IPAGothic";

// Does nothing unless the gtest build is in use and a test is running, so checkGolden can also be
// called from a plain program. Marking the test does not stop it: checkGolden still returns its
// result to the caller.
void markSkipped([[maybe_unused]] const std::string& why) {
#ifdef VOMAKL_TESTING_GTEST
    // Outside a running test gtest gives null here, and there is nothing to mark.
    if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
        // GTEST_SKIP contains a return statement. The lambda confines that return, so control
        // comes back here and not to the caller's caller.
        [&] { GTEST_SKIP() << why; }();
    }
#endif
}

}  // namespace

// The empty string means the pixels can be compared. The face name must match exactly; an empty
// name is reported as the toolkit's default.
std::string goldenFontProblem() {
    const QString face = detail::gameFace();
    if (face == QLatin1String(GOLDEN_FACE)) {
        return {};
    }
    return std::string("the golden images are drawn in ") + GOLDEN_FACE + ", but the face in use is " +
           (face.isEmpty() ? std::string("the toolkit's default") : face.toStdString()) +
           " (install fonts-ipafont-gothic): pixels not compared";
}

// The face is checked before the update variable is read, so with another face no PNG is written
// either, even in update mode. That case returns ok with a message, so a caller that wants to know
// whether pixels were compared must look at the message too.
GoldenCheck checkGolden(const Bitmap& actual, const std::string& pngPath) {
    if (const std::string problem = goldenFontProblem(); !problem.empty()) {
        markSkipped(pngPath + ": " + problem);
        return {true, pngPath + ": " + problem};
    }
    const char* update = std::getenv("VOMAKL_UPDATE_GOLDEN");
    const QString path = QString::fromLocal8Bit(pngPath.c_str());
    // Just the exact value "1" switches to writing; "0", "true" or an empty value still compares.
    if (update && std::string(update) == "1") {
        QDir().mkpath(QFileInfo(path).absolutePath());
        const bool ok = actual.savePng(pngPath);
        return {ok, ok ? "golden image written: " + pngPath : "cannot write " + pngPath};
    }
    // RGB32 gives four bytes a pixel whatever depth the PNG has, which the row cast below relies
    // on. A file that cannot be read stays a null image through the conversion.
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull()) {
        return {false, "no golden image " + pngPath + " (VOMAKL_UPDATE_GOLDEN=1 writes it)"};
    }
    std::string problem;
    // Sizes are compared first because the loop below uses the actual picture's width and height
    // to index both pictures.
    if (expected.width() != actual.width() || expected.height() != actual.height()) {
        problem = "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) +
                  ", golden " + std::to_string(expected.width()) + "x" +
                  std::to_string(expected.height());
    } else {
        long differing = 0;
        int fx = -1;
        int fy = -1;
        for (int y = 0; y < actual.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(expected.constScanLine(y));
            for (int x = 0; x < actual.width(); ++x) {
                // The toolkit's pixel is turned into the layer's Colour first, since Colour keeps
                // red in the low byte and RGB32 keeps blue there.
                if (detail::toColour(row[x]) != actual.pixel(x, y)) {
                    // The count before the increment is 0 just once, so fx and fy keep the first
                    // difference in reading order, top row first.
                    if (differing++ == 0) {
                        fx = x;
                        fy = y;
                    }
                }
            }
        }
        if (differing == 0) {
            return {true, {}};
        }
        problem = std::to_string(differing) + " pixels differ, the first at (" +
                  std::to_string(fx) + ", " + std::to_string(fy) + ")";
    }
    const QString dir = QDir::tempPath() + QStringLiteral("/vomakl-golden");
    QDir().mkpath(dir);
    // Only the last suffix is dropped: "art/menu.big.png" gives "menu.big.actual.png".
    const std::string actualPath = (dir + QLatin1Char('/') + QFileInfo(path).completeBaseName() +
                                    QStringLiteral(".actual.png"))
                                       .toStdString();
    actual.savePng(actualPath);
    return {false, pngPath + ": " + problem + "; the picture drawn is " + actualPath};
}

// The snapshot copies the framebuffer, so controls that the toolkit draws itself are not part of
// the comparison.
GoldenCheck checkGolden(const UiTestDriver& driver, const Window& w, const std::string& pngPath) {
    return checkGolden(driver.snapshot(w), pngPath);
}

}  // namespace vomakl::ui
