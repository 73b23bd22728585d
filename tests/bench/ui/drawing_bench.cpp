// The hot paths of the game's drawing: a sprite moved across the main window with its saved
// background (two 160 x 40 composites per mouse move), and a full repaint of the main window
// at 900 x 650 with boards, ships and shot marks.

#include <benchmark/benchmark.h>

#include <optional>

#include "platform/ui/ui.h"
#include "tests/bench/ui/bench_app.h"
#include "tests/ui/sprite_recipe.h"

namespace vomakl::ui {
namespace {

// A board is 10 x 10 cells of 40 pixels. The sheet is cut in the same cells, so a four-cell ship
// is 160 x 40.
constexpr int C = 40;
constexpr int N = 10;

// A sheet laid out as the game's: white background, ships and markers in colour.
Bitmap makeSheet() {
    // The sheet is a grid of 10 x 7 cells, 400 x 280 pixels, and the painting code finds pictures
    // by cell. Rows 0 to 2 hold flat ships of 4, 3 and 2 cells, columns 4 to 6 the same ships
    // upright, row 3 four markers, and rows 4 to 6 the numbers 1 to 30.
    Bitmap sheet = Bitmap::colour(10 * C, 7 * C);
    Canvas c(sheet);
    c.patBlt(0, 0, sheet.width(), sheet.height());
    c.selectBrush(Brush{rgb(96, 96, 112)});
    for (int t = 0; t < 3; ++t) {
        c.rectangle(2, t * C + 8, (4 - t) * C - 2, t * C + C - 8);
        c.rectangle((4 + t) * C + 8, 2, (5 + t) * C - 8, (4 - t) * C - 2);
    }
    c.selectBrush(Brush{rgb(255, 0, 0)});
    for (int m = 0; m < 4; ++m) {
        c.rectangle(m * C + 10, 3 * C + 10, m * C + 30, 3 * C + 30);
    }
    for (int r = 0; r < 30; ++r) {
        c.setBackgroundMode(BackgroundMode::Transparent);
        c.textOut((r % 10) * C + 12, (4 + r / 10) * C + 12, std::to_string(r + 1));
    }
    return sheet;
}

using testsupport::drawTransparent;

class MainWindow : public Window {
  public:
    MainWindow(Application& a, const Bitmap& s) : Window(a), sheet(s) {}
    // Held by reference, so the sheet has to outlive the window; both benchmarks declare it first.
    const Bitmap& sheet;
    int marks = 60;

  protected:
    void onEraseBackground(Canvas& c) override {
        c.selectBrush(Brush{rgb(128, 255, 128)});
        c.patBlt(0, 0, clientRect().width(), clientRect().height());
    }
    void onPaint(Canvas& c) override {
        const int L = 16, H = 17;
        // This gives radarLeft 26, top 39 and fleetLeft 482, so the boards cover x 26..426 and
        // 482..882 and fit in a window 900 wide.
        const int radarLeft = L + 10, top = 2 * H + 5, fleetLeft = 2 * L + 10 + (N + 1) * C;
        const Pen old = c.selectPen(Pen{BLACK, 2});
        c.selectBrush(Brush{rgb(0, 128, 255)});
        // Each blue field is 404 pixels square and starts 2 pixels above and left of its grid,
        // which leaves room for the outer lines.
        c.patBlt(L + 8, 2 * H + 3, N * C + 4, N * C + 4);
        c.patBlt((N + 1) * C + 2 * L + 8, 2 * H + 3, N * C + 4, N * C + 4);
        // Ten cells need eleven lines in each direction, hence i <= N.
        for (int i = 0; i <= N; ++i) {
            for (int left : {radarLeft, fleetLeft}) {
                c.moveTo(left + i * C, top);
                c.lineTo(left + i * C, top + N * C);
                c.moveTo(left, top + i * C);
                c.lineTo(left + N * C, top + i * C);
            }
        }
        c.setTextAlign(TextAlign::Centre);
        c.setBackgroundMode(BackgroundMode::Transparent);
        c.textOut(((N + 1) * C) / 2 + L + 10, 4, "Radar");
        c.textOut(((3 * N + 1) * C) / 2 + 2 * L + 10, 4, "Fleet");
        for (int j = 0; j < N; ++j) {
            const std::string label(1, static_cast<char>('A' + j));
            c.textOut(radarLeft + j * C + C / 2, H + 3, label);
            c.textOut(fleetLeft + j * C + C / 2, H + 3, label);
            c.textOut(10, top + j * C + (C - H) / 2, std::to_string(j + 1));
            c.textOut((N + 1) * C + L + 10, top + j * C + (C - H) / 2, std::to_string(j + 1));
        }
        c.selectPen(old);
        Canvas screen = canvas();
        // Sheet rows repeat after three, so s = 3 draws the four-cell ship again. The ships stand
        // on board rows 0, 2, 4 and 6.
        for (int s = 0; s < 4; ++s) {  // ships on the fleet board
            drawTransparent(screen, sheet, 0, (s % 3) * C, fleetLeft, top + 2 * s * C,
                            (4 - s % 3) * C, C);
        }
        // With 60 marks, k 0 to 49 fill radar rows 0 to 4 and k 50 to 59 fill fleet row 5. Each
        // mark costs two transparent draws, 120 in all.
        for (int k = 0; k < marks; ++k) {  // shot marks: a marker and a round number each
            const int col = k % N, row = (k / N) % N;
            const int left = k < 50 ? radarLeft : fleetLeft;
            drawTransparent(screen, sheet, (k % 4) * C, 3 * C, left + col * C, top + row * C, C, C);
            drawTransparent(screen, sheet, (k % 10) * C, 4 * C, left + col * C, top + row * C, C,
                            C);
        }
    }
};

struct Sprite {
    int x = 0, y = 0, w = 4 * C, h = C;
    int sx = 0, sy = 0;
    Bitmap saved;
};

// The sprite move of a drag: the new place's background, the old place's true background
// restored where the rectangles overlap, and two copies to the screen.
void moveShip(Window& window, const Bitmap& sheet, Sprite& s, int dx, int dy) {
    Canvas screen = window.canvas();
    const int w = s.w, h = s.h;
    const int ox = s.x, oy = s.y;
    s.x += dx;
    s.y += dy;
    // The mask is used as ones around the ship and zeros on it, the inverse the other way round.
    Bitmap mask = Bitmap::monochrome(w, h);
    Bitmap inverse = Bitmap::monochrome(w, h);
    Canvas m(mask), i(inverse);
    m.bitBlt(0, 0, w, h, sheet, s.sx, s.sy, RasterOp::SrcCopy);
    i.bitBlt(0, 0, w, h, m, 0, 0, RasterOp::NotSrcCopy);
    Bitmap fresh = screen.createCompatibleBitmap(w, h);
    Canvas f(fresh);
    f.bitBlt(0, 0, w, h, screen, s.x, s.y, RasterOp::SrcCopy);
    Canvas saved(s.saved);
    // The screen still shows the ship at its old place, so the copy just taken contains part of
    // it. Pasting the old background shifted by the move removes that: with dx = 3, column 3 of
    // saved lands in column 0. It must happen before saved is drawn on below.
    f.bitBlt(-dx, -dy, w, h, saved, 0, 0, RasterOp::SrcCopy);
    Bitmap sprite = screen.createCompatibleBitmap(w, h);
    Canvas sp(sprite);
    sp.bitBlt(0, 0, w, h, sheet, s.sx, s.sy, RasterOp::SrcCopy);
    // Black around the ship lets the later OR leave the background there unchanged.
    sp.bitBlt(0, 0, w, h, i, 0, 0, RasterOp::SrcAnd);
    // The part of the moved ship that overlaps the old rectangle is drawn into the old background,
    // so the final copy to the old place erases the ship without cutting into its new picture.
    saved.bitBlt(dx, dy, w, h, m, 0, 0, RasterOp::SrcAnd);
    saved.bitBlt(dx, dy, w, h, sp, 0, 0, RasterOp::SrcPaint);
    Bitmap composite = screen.createCompatibleBitmap(w, h);
    Canvas cp(composite);
    cp.bitBlt(0, 0, w, h, f, 0, 0, RasterOp::SrcCopy);
    cp.bitBlt(0, 0, w, h, m, 0, 0, RasterOp::SrcAnd);
    cp.bitBlt(0, 0, w, h, sp, 0, 0, RasterOp::SrcPaint);
    screen.bitBlt(s.x, s.y, w, h, cp, 0, 0, RasterOp::SrcCopy);
    screen.bitBlt(ox, oy, w, h, saved, 0, 0, RasterOp::SrcCopy);
    // The cleaned background of the new place becomes what the next move restores.
    s.saved = std::move(fresh);
}

void BM_MoveShip160x40(benchmark::State& state) {
    Application& a = bench::app();
    const Bitmap sheet = makeSheet();
    MainWindow w(a, sheet);
    w.marks = 20;
    w.create({WindowKind::Main}, "VomakL", 0, 0, 900, 650);
    w.show();
    w.updateNow();
    Sprite s;
    s.x = 100;
    s.y = 300;
    s.saved = Bitmap::colour(s.w, s.h);
    {
        // The background has to be taken after the window is painted and before the ship is first
        // drawn, since moveShip relies on it being free of the ship.
        Canvas screen = w.canvas();
        Canvas saved(s.saved);
        saved.bitBlt(0, 0, s.w, s.h, screen, s.x, s.y, RasterOp::SrcCopy);
    }
    int step = 0;
    for (auto _ : state) {
        // The ship goes 3 pixels right for 100 steps and then back, x 100 to 400, while y
        // alternates between 300 and 299. It stays inside the window however many iterations run,
        // and old and new rectangles overlap at each step.
        const int dx = (step / 100) % 2 ? -3 : 3;
        moveShip(w, sheet, s, dx, (step % 2) ? 1 : -1);
        ++step;
    }
    a.processPendingEvents();
}
BENCHMARK(BM_MoveShip160x40)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint900x650(benchmark::State& state) {
    Application& a = bench::app();
    const Bitmap sheet = makeSheet();
    MainWindow w(a, sheet);
    w.create({WindowKind::Main}, "VomakL", 0, 0, 900, 650);
    w.show();
    w.updateNow();
    for (auto _ : state) {
        w.invalidate(true);
        w.updateNow();
    }
    a.processPendingEvents();
    state.counters["marks"] = w.marks;
}
BENCHMARK(BM_FullRepaint900x650)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vomakl::ui
