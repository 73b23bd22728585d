// Where the overlay's legend stands on the main window at every board size and both cell
// sizes, and the help picture of the overlay, which must show what the game draws.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/layout.h"
#include "board/ui/radar_overlay.h"
#include "game/ui/values/judgement_values.h"
#include "net/ui/values/balloon_values.h"
#include "tests/board/screen_fixture.h"

using namespace vomakl;
using namespace vomakl::testing;

namespace {

Rect rectOf(const WindowRect& w) {
    return Rect::xywh(w.x, w.y, w.width, w.height);
}

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The main window as start-up lays it out, with the game's font, for the rules: the legend
// is shown, on the client area, clear of both boards (with their fills), the judgement
// panel, the fire button of the rounds and every balloon at its largest.
TEST(OverlayLegend, FitsBesideEverythingAtEveryBoardSize) {
    ui::Application& app = application();
    ui::Bitmap probe = ui::Bitmap::colour(1, 1);
    ui::Canvas canvas(probe);
    const ui::TextMetrics tm = canvas.textMetrics();
    const FontMetrics font{tm.averageCharWidth, tm.height + tm.externalLeading,
                           2 * tm.averageCharWidth};
    for (const int screenWidth : {1000, 1024}) {
        for (const bool fullFleet : {false, true}) {
            for (int n = 5; n <= 10; ++n) {
                ScreenMetrics m = app.metrics();
                m.screenWidth = screenWidth;
                m.screenHeight = 768;
                RuleSet rules;
                rules.boardSize = n;
                if (fullFleet) {
                    rules.shipCount = {3, 3, 3};
                }
                BoardGeometry g;
                g.cellSize = cellSizeForScreen(screenWidth);
                g.charWidth = font.charWidth;
                g.lineHeight = font.lineHeight;
                g.labelWidth = font.labelWidth;
                g.cyFrame = m.cyFrame;
                g.boardSize = n;
                SCOPED_TRACE(::testing::Message() << "cell " << g.cellSize << ", board " << n
                                                  << (fullFleet ? ", 3+3+3" : ""));
                const WindowRect main = mainWindowRect(m, g.cellSize, rules);
                const Rect client{0, 0, main.width - 2 * m.cxDlgFrame,
                                  main.height - 2 * m.cyDlgFrame - m.cyCaption - m.cyMenu};
                const Rect panel = rectOf(judgementPanelRect(g, m));
                const Rect fire = rectOf(fireButtonRoundRect(main, m, font, g.fleetLeft()));
                const OverlayLegend l = overlayLegendLayout(
                    canvas, overlayLegendArea(client, panel, fire), g.cellSize, g.radarLeft());
                ASSERT_TRUE(l.shown());
                const Rect taken[] = {
                    {g.radarLeft() - 2, g.radarTop() - 2, g.radarLeft() + n * g.cellSize + 2,
                     g.boardBottom() + 2},
                    {g.fleetLeft() - 2, g.radarTop() - 2, g.fleetRight() + 2, g.boardBottom() + 2},
                    panel,
                    fire,
                    rectOf(hitReportRect(g, BALLOON_LINES_MAX, main.width, m.cyFrame)),
                    rectOf(balloonRect(g, RECEIVED_MESSAGE_WIDTH, BALLOON_LINES_MAX)),
                };
                for (const Rect& part : {l.scale, l.readout}) {
                    EXPECT_TRUE(inside(part, client));
                    for (const Rect& t : taken) {
                        EXPECT_FALSE(overlap(part, t)) << t.left << "," << t.top;
                    }
                }
                EXPECT_FALSE(overlap(l.scale, l.readout));
            }
        }
    }
}

// An area too small for the font's digits holds no legend, rather than a cut one.
TEST(OverlayLegend, NoneWhereItCannotBeRead) {
    application();
    ui::Bitmap probe = ui::Bitmap::colour(1, 1);
    ui::Canvas canvas(probe);
    const int h = canvas.textMetrics().height;
    EXPECT_FALSE(overlayLegendLayout(canvas, Rect{0, 0, 400, h}, 40, 10).shown());
    EXPECT_FALSE(overlayLegendLayout(canvas, Rect{0, 0, 120, 60}, 40, 10).shown());
    EXPECT_FALSE(overlayLegendLayout(canvas, Rect{}, 40, 10).shown());
    const OverlayLegend l = overlayLegendLayout(canvas, Rect{0, 0, 400, 60}, 40, 10);
    ASSERT_TRUE(l.shown());
    EXPECT_EQ(l.scale.left, 10);
    EXPECT_EQ(l.swatch, 30);
}

// The help picture is the top row of a radar board of the game's default colours: certain
// water, the legend's four chances, a certain ship, and a proven hit of round 2 under its
// shot mark. Drawn here by the game's own code, it must equal the committed picture.
TEST(OverlayHelpPicture, IsWhatTheGameDraws) {
    Screen s(40, 7, Screen::Sheet::Real);
    ASSERT_FALSE(s.sheet.isNull());
    Game& game = s.game;
    game.currentRound = 3;
    game.myShots.at(6, 0) = 2;
    game.myVolleyHit[2] = 1;
    RadarShading shading{};
    shading[0] = {0, RADAR_EMPTY};
    for (int i = 0; i < 4; ++i) {
        shading[static_cast<std::size_t>((i + 1) * GRID_SIZE)] = {
            static_cast<std::uint16_t>(LEGEND_CHANCES[i]), RADAR_OPEN};
    }
    shading[5 * GRID_SIZE] = {1000, RADAR_SHIP};
    shading[6 * GRID_SIZE] = {1000, RADAR_SHIP};
    s.window.view.shading = &shading;
    s.repaint(PHASE_AIMING);
    const BoardGeometry g = s.table().geometry();
    const int w = 7 * g.cellSize + 4;
    const int h = g.cellSize + 4;
    ui::Bitmap strip = ui::Bitmap::colour(w, h);
    {
        ui::Canvas c(strip);
        const ui::Bitmap window = s.driver.snapshot(s.window);
        c.bitBlt(0, 0, w, h, window, g.radarLeft() - 2, g.radarTop() - 2, ui::RasterOp::SrcCopy);
    }
    // Compared only: the picture is make_pictures.py's, never written from here.
    const char* update = std::getenv("VOMAKL_UPDATE_GOLDEN");
    const std::optional<std::string> kept =
        update ? std::optional<std::string>(update) : std::nullopt;
    unsetenv("VOMAKL_UPDATE_GOLDEN");
    const std::string help = VOMAKL_HELP_DIR;
    const ui::GoldenCheck check = ui::checkGolden(strip, help + "/vomakl_help_overlay.png");
    if (kept) {
        setenv("VOMAKL_UPDATE_GOLDEN", kept->c_str(), 1);
    }
    EXPECT_TRUE(check.ok) << check.message;
    std::ifstream in(help + "/vomakl.html");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("<img src=\"vomakl_help_overlay.png\""), std::string::npos);
}

}  // namespace
