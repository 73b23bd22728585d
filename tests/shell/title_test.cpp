#include <gtest/gtest.h>

#include <string>

#include "app/ui/title.h"
#include "platform/ui/canvas.h"
#include "shell_fixture.h"

// The opening: the title picture opens from its middle rows outwards, two rows on each side
// per tick, the signature stands under it from the start, and the 24th tick ends the
// opening. Pixels are compared with the pictures themselves.

using namespace vomakl;
using namespace vomakl::shelltest;

namespace {

// What the title screen shows at (x, y) with the band at half height r: the pictures' black
// pixels in yellow where they are drawn, else the blue background.
ui::Colour expectedPixel(const ui::Bitmap& title, const ui::Bitmap& signature, int left, int r,
                         int x, int y) {
    const int sx = x - left - SIGNATURE_OFFSET_X;
    const int sy = y - SIGNATURE_Y;
    if (sx >= 0 && sx < signature.width() && sy >= 0 && sy < signature.height()) {
        return signature.pixel(sx, sy) == ui::BLACK ? TITLE_INK : TITLE_BACKGROUND;
    }
    const int tx = x - left;
    const int ty = y - (TITLE_MIDDLE_Y - TITLE_HEIGHT / 2);
    const bool inBand = y >= TITLE_MIDDLE_Y - r && y < TITLE_MIDDLE_Y + r;
    if (inBand && tx >= 0 && tx < TITLE_WIDTH && ty >= 0 && ty < TITLE_HEIGHT) {
        return title.pixel(tx, ty) == ui::BLACK ? TITLE_INK : TITLE_BACKGROUND;
    }
    return TITLE_BACKGROUND;
}

TEST(TitleScreen, PicturesAreTheGamesSizeAndMonochrome) {
    const ui::Bitmap title = ui::Bitmap::load("title");
    const ui::Bitmap signature = ui::Bitmap::load("kedori");
    EXPECT_TRUE(title.isMonochrome());
    EXPECT_TRUE(signature.isMonochrome());
    EXPECT_EQ(title.width(), TITLE_WIDTH);
    EXPECT_EQ(title.height(), TITLE_HEIGHT);
    EXPECT_EQ(signature.width(), 120);
    EXPECT_EQ(signature.height(), 20);
}

TEST(TitleScreen, TheBandOpensTwoRowsPerSideEachTick) {
    const ui::Bitmap title = ui::Bitmap::load("title");
    const ui::Bitmap signature = ui::Bitmap::load("kedori");
    for (int ticks : {1, 7, 17, 18, 21, 23}) {
        SCOPED_TRACE("after " + std::to_string(ticks) + " ticks");
        Shell s;
        ASSERT_TRUE(s.main.title.load());
        s.main.invalidate(true);
        s.main.updateNow();
        const int width = s.main.clientRect().width();
        const int left = TitleScreen::left(width);
        TitleScreen::Tick t;
        for (int i = 0; i < ticks; ++i) {
            t = s.main.tick();
        }
        const int r = 2 * ticks;
        EXPECT_EQ(s.main.title.titleReveal(), r);
        EXPECT_FALSE(t.openingDone);
        EXPECT_EQ(t.band, (Rect{left, 76 - r, left + 264, 76 + r}));
        // Rows 0 to 139 hold the whole title screen; every pixel as the pictures say.
        int wrong = 0;
        int ink = 0;
        for (int y = 0; y < 140; ++y) {
            for (int x = 0; x < width; ++x) {
                const ui::Colour want = expectedPixel(title, signature, left, r, x, y);
                const ui::Colour got = s.driver.pixel(s.main, x, y);
                wrong += got != want ? 1 : 0;
                ink += (got == TITLE_INK && y < SIGNATURE_Y) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(ink, 0);  // the band shows some of the picture
    }
}

TEST(TitleScreen, TheTwentyFourthTickEndsTheOpening) {
    Shell s;
    s.main.title.load();
    int fullAt = 0;
    int doneAt = 0;
    for (int tick = 1; tick <= 30 && doneAt == 0; ++tick) {
        const TitleScreen::Tick t = s.main.tick();
        if (t.openingDone) {
            doneAt = tick;
            EXPECT_TRUE(t.band.isEmpty());
        } else if (fullAt == 0 && s.main.title.titleReveal() >= TITLE_HEIGHT / 2) {
            fullAt = tick;
        }
    }
    EXPECT_EQ(fullAt, 18);
    EXPECT_EQ(doneAt, 24);
    EXPECT_EQ(s.main.title.titleReveal(), 46);
    // Later ticks change nothing.
    EXPECT_TRUE(s.main.tick().openingDone);
    EXPECT_EQ(s.main.title.titleReveal(), 46);
}

TEST(TitleScreen, BandRowsBeyondThePictureAndMissingPicturesDrawNothing) {
    constexpr ui::Colour PAPER = ui::rgb(0, 200, 0);
    const auto paperRows = [](const ui::Bitmap& b, int top, int bottom, int left, int right) {
        int n = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                n += b.pixel(x, y) == PAPER ? 1 : 0;
            }
        }
        return n;
    };
    const auto paper = [](int w, int h) {
        ui::Bitmap b = ui::Bitmap::colour(w, h);
        ui::Canvas c(b);
        c.selectBrush(ui::Brush{PAPER});
        c.patBlt(0, 0, w, h);
        return b;
    };
    constexpr int W = 400;
    constexpr int H = 160;
    const int left = TitleScreen::left(W);

    // Fully open: rows 30..39 and the band's rows below the picture keep what was there.
    TitleScreen open;
    ASSERT_TRUE(open.load());
    while (!open.openingTick(W).openingDone) {
    }
    ui::Bitmap b = paper(W, H);
    {
        ui::Canvas c(b);
        open.paint(c, W);
    }
    EXPECT_EQ(paperRows(b, 30, 40, 0, W), 10 * W);
    EXPECT_EQ(paperRows(b, 40, 112, left, left + 264), 0);
    EXPECT_EQ(paperRows(b, 112, 122, left, left + 144), 10 * 144);

    // Nothing loaded: nothing drawn at all, open or not.
    TitleScreen empty;
    while (!empty.openingTick(W).openingDone) {
    }
    ui::Bitmap e = paper(W, H);
    {
        ui::Canvas c(e);
        empty.paint(c, W);
    }
    EXPECT_EQ(paperRows(e, 0, H, 0, W), W * H);
}

TEST(TitleScreen, Golden) {
    Shell s;
    ASSERT_TRUE(s.main.title.load());
    while (!s.main.tick().openingDone) {
    }
    s.main.invalidate(true);
    s.main.updateNow();
    const ui::GoldenCheck check = ui::checkGolden(s.driver, s.main, goldenPath("title"));
    EXPECT_TRUE(check.ok) << check.message;
}

}  // namespace
