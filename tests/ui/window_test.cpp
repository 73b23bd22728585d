// Windows: frames and rectangles, painting (erase, then paint, clipped to the invalid area,
// into the retained framebuffer), direct drawing, size and move notifications, mouse input
// with the capture, and destruction.

#include "tests/ui/support.h"

namespace vomakl::ui {
namespace {

using testsupport::rowsOf;

// Drives real windows through the test driver and checks what their handlers were told and which
// pixels ended up in the framebuffer. The window subclass here writes a line to its log for each
// handler that runs, keeps the clip box of each erase and paint, and fills with plain colours that
// read back as letters. Tests usually create a window, clear the log, act, and compare the log or
// the pixels. Painting waits for an explicit update or for the event loop, so the order of show,
// invalidate and update matters in them.
class Recorder : public Window {
  public:
    explicit Recorder(Application& a) : Window(a) {}
    std::vector<std::string> log;
    std::vector<Rect> clips;
    Colour eraseColour = rgb(0, 255, 0);
    Colour paintColour = rgb(255, 0, 0);
    // Makes onCreate return false, which refuses the creation.
    bool failCreate = false;
    // Runs after "destroy" is logged. Logs are kept per window, so this hook is how a test learns
    // the order between several windows.
    std::function<void()> onDestroyed;

  protected:
    bool onCreate() override {
        log.push_back("create");
        return !failCreate;
    }
    void onEraseBackground(Canvas& c) override {
        log.push_back("erase");
        clips.push_back(c.clipBox());
        c.selectBrush(Brush{eraseColour});
        // Larger than the windows in these tests on purpose: the clip alone limits the fill, so
        // painting outside the invalid area would show up in the pixels.
        c.patBlt(0, 0, 1000, 1000);
    }
    void onPaint(Canvas& c) override {
        log.push_back("paint");
        clips.push_back(c.clipBox());
        c.selectBrush(Brush{paintColour});
        // Covers pixels 2 to 5 both ways, leaving the erase colour visible around it.
        c.patBlt(2, 2, 4, 4);
    }
    void onSize(SizeKind k, int w, int h) override {
        // Kinds other than Minimised are logged as "size".
        log.push_back(std::string(k == SizeKind::Minimised ? "minimised " : "size ") +
                      std::to_string(w) + "x" + std::to_string(h));
    }
    void onMove(int x, int y) override {
        log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    }
    void onLeftDown(Point p) override { log.push_back("down " + pt(p)); }
    void onLeftUp(Point p) override { log.push_back("up " + pt(p)); }
    void onRightDown(Point p) override { log.push_back("right " + pt(p)); }
    void onMouseMove(Point p) override { log.push_back("move-mouse " + pt(p)); }
    void onDestroy() override {
        log.push_back("destroy");
        if (onDestroyed) {
            onDestroyed();
        }
    }
    static std::string pt(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
};

class WindowTest : public testsupport::UiTest {};

TEST_F(WindowTest, OuterAndClientRectanglesFollowTheFrameMetrics) {
    struct Case {
        WindowStyle style;
        int clientW;
        int clientH;
        Point clientOrigin;
    };
    static constexpr MenuEntry menu[] = {popup("F"), item(1, "x"), endPopup()};
    const ScreenMetrics& m = app().metrics();
    // The plain numbers are the standard metrics: a frame of 3 and a caption of 18. A framed
    // window of 894 x 651 thus has a client area of 888 x 627 starting at (68, 79), and a menu
    // takes its height off the top. The frameless popup is client area throughout.
    const Case cases[] = {
        {{WindowKind::Main, false, WHITE, {}},
         894 - 2 * m.cxDlgFrame,
         651 - 2 * m.cyDlgFrame - m.cyCaption,
         {65 + 3, 58 + 3 + 18}},
        {{WindowKind::Main, false, WHITE, menu},
         894 - 6,
         651 - 6 - 18 - m.cyMenu,
         {68, 58 + 21 + m.cyMenu}},
        {{WindowKind::Popup, true}, 894 - 6, 651 - 6 - 18, {68, 79}},
        {{WindowKind::Popup, false}, 894, 651, {65, 58}},
    };
    Recorder owner(app());
    ASSERT_TRUE(owner.create({WindowKind::Main}, "owner", 0, 0, 300, 200));
    for (const Case& c : cases) {
        Recorder w(app());
        ASSERT_TRUE(w.create(c.style, "VomakL", 65, 58, 894, 651,
                             c.style.kind == WindowKind::Popup ? &owner : nullptr));
        EXPECT_EQ(w.rect(), Rect::xywh(65, 58, 894, 651));
        EXPECT_EQ(w.clientRect(), Rect::xywh(0, 0, c.clientW, c.clientH));
        EXPECT_EQ(w.clientToScreen({0, 0}), c.clientOrigin);
        EXPECT_EQ(w.screenToClient(c.clientOrigin), (Point{0, 0}));
    }
}

TEST_F(WindowTest, ChildWindowsLieInTheirParentsClientArea) {
    Recorder main(app());
    ASSERT_TRUE(main.create({WindowKind::Main}, "m", 100, 50, 400, 300));
    Recorder child(app());
    ASSERT_TRUE(child.create({WindowKind::Child}, "", 20, 30, 50, 40, &main));
    EXPECT_EQ(child.parent(), &main);
    EXPECT_EQ(child.clientRect(), Rect::xywh(0, 0, 50, 40));
    // A child is placed in its parent's client pixels, but rect() answers in screen pixels. The
    // client area starts at (103, 71) here, so (20, 30) becomes (123, 101).
    const Point o = main.clientToScreen({20, 30});
    EXPECT_EQ(child.rect(), Rect::xywh(o.x, o.y, 50, 40));
    child.move(5, 6, 70, 10);
    EXPECT_EQ(child.rect().left, main.clientToScreen({5, 6}).x);
    EXPECT_EQ(child.clientRect(), Rect::xywh(0, 0, 70, 10));
    // A child needs an existing parent.
    Recorder orphan(app());
    EXPECT_FALSE(orphan.create({WindowKind::Child}, "", 0, 0, 1, 1, nullptr));
}

TEST_F(WindowTest, CreationRunsTheHandlersInOrderAndMayBeRefused) {
    Recorder w(app());
    ASSERT_TRUE(w.create({WindowKind::Main}, "c", 10, 20, 100, 80));
    // Two frame edges of 3 and a caption of 18 leave 94 x 56.
    const int cw = 100 - 6, ch = 80 - 6 - 18;
    // Size reports the client area, while move reports the outer position.
    EXPECT_EQ(w.log, (std::vector<std::string>{
                         "create", "size " + std::to_string(cw) + "x" + std::to_string(ch),
                         "move 10,20"}));
    EXPECT_EQ(w.caption(), "c");
    Recorder refused(app());
    refused.failCreate = true;
    EXPECT_FALSE(refused.create({WindowKind::Main}, "r", 0, 0, 50, 50));
    EXPECT_FALSE(refused.exists());
    // A refused window gets no size, move or destroy call after "create".
    EXPECT_EQ(refused.log, (std::vector<std::string>{"create"}));
}

TEST_F(WindowTest, UpdateNowErasesThenPaintsOnlyTheInvalidArea) {
    Recorder w(app());
    // Without a frame, client and window pixels coincide and the sizes below need no correction.
    ASSERT_TRUE(w.create({WindowKind::Popup, false}, "", 0, 0, 20, 10));
    w.show();
    w.updateNow();  // the first full paint of a window that appears
    EXPECT_EQ(w.log.back(), "paint");
    w.log.clear();
    // Cleared together with the log, so that clips[0] belongs to the erase and clips[1] to the
    // paint of the next update.
    w.clips.clear();
    w.eraseColour = rgb(0, 0, 255);
    w.paintColour = rgb(255, 255, 0);
    w.invalidate(Rect::xywh(3, 3, 5, 2), true);
    w.invalidate(Rect::xywh(0, 0, 2, 2), false);  // one erase request erases the whole area
    w.updateNow();
    EXPECT_EQ(w.log, (std::vector<std::string>{"erase", "paint"}));
    ASSERT_EQ(w.clips.size(), 2u);
    // The box bounds both rectangles: (3, 3) to (8, 5) and (0, 0) to (2, 2) together span 8 x 5.
    EXPECT_EQ(w.clips[0], Rect::xywh(0, 0, 8, 5));
    // The new colours, blue and yellow, appear only inside the two rectangles. Pixel (2, 0) lies
    // in the clip box but in neither of them and stays green, so the clip is the exact area and
    // not its box. In row 3, x 2 keeps the old red, 3 to 5 turn yellow and 6 to 7 blue.
    EXPECT_EQ(rowsOf(driver, w, Rect::xywh(0, 0, 10, 6)),
              (std::vector<std::string>{"bbgggggggg", "bbgggggggg", "ggrrrrgggg", "ggryyybbgg",
                                        "ggryyybbgg", "ggrrrrgggg"}));
    // Nothing left to paint: no handler runs.
    w.log.clear();
    w.updateNow();
    EXPECT_TRUE(w.log.empty());
    // Without erasing, only the paint handler runs.
    w.invalidate(false);
    w.updateNow();
    EXPECT_EQ(w.log, (std::vector<std::string>{"paint"}));
}

TEST_F(WindowTest, AnInvalidAreaIsPaintedWhenTheLoopRunsAndOnlyWhileShown) {
    Recorder w(app());
    ASSERT_TRUE(w.create({WindowKind::Popup, false}, "", 0, 0, 20, 10));
    w.invalidate(true);
    driver.runFor(20);
    // Creation ends with a move entry, so finding it still last shows that no erase or paint ran.
    EXPECT_TRUE(w.log.back().rfind("move", 0) == 0) << "a hidden window is not painted";
    w.show();
    EXPECT_TRUE(driver.runUntil([&] { return w.log.back() == "paint"; }, 1000));
    EXPECT_EQ(w.log[w.log.size() - 2], "erase");
    w.log.clear();
    w.hide();
    w.invalidate(true);
    // Even an explicit update does nothing for a hidden window.
    w.updateNow();
    EXPECT_TRUE(w.log.empty());
}

TEST_F(WindowTest, DirectDrawingAndPaintingShareTheFramebuffer) {
    Recorder w(app());
    ASSERT_TRUE(w.create({WindowKind::Popup, false}, "", 0, 0, 12, 8));
    w.show();
    w.updateNow();
    {
        Canvas c = w.canvas();
        c.selectBrush(Brush{rgb(0, 0, 255)});
        // Placed clear of the red patch that onPaint draws, so the two can be told apart.
        c.patBlt(8, 0, 2, 2);
    }
    EXPECT_EQ(driver.pixel(w, 8, 1), rgb(0, 0, 255));
    // Copy a part of the framebuffer out and back elsewhere, as a sprite's background is.
    Bitmap saved = Bitmap::colour(4, 4);
    {
        Canvas bc(saved);
        Canvas wc = w.canvas();
        // The 4 x 4 block at (2, 2) is exactly the red patch. Pasted at (8, 4), it ends at (11,
        // 7), the last pixel of the 12 x 8 window.
        bc.bitBlt(0, 0, 4, 4, wc, 2, 2, RasterOp::SrcCopy);
        wc.bitBlt(8, 4, 4, 4, bc, 0, 0, RasterOp::SrcCopy);
    }
    EXPECT_EQ(rowsOf(saved)[0], "rrrr");
    EXPECT_EQ(driver.pixel(w, 11, 7), rgb(255, 0, 0));
    // A later repaint of one corner leaves the direct drawing elsewhere alone.
    w.invalidate(Rect::xywh(0, 0, 2, 2), true);
    w.updateNow();
    EXPECT_EQ(driver.pixel(w, 8, 1), rgb(0, 0, 255));
    EXPECT_EQ(driver.pixel(w, 0, 0), rgb(0, 255, 0));
}

TEST_F(WindowTest, AResizedFramebufferKeepsItsTopLeftAndIsBlackBeyond) {
    // Hidden, so that no paint covers what the resize leaves. The sizes cross from a few
    // hundred pixels to whole-window framebuffers and back.
    const struct {
        int w;
        int h;
    } sizes[] = {{12, 8}, {420, 300}, {640, 480}, {300, 420}, {10, 10}};
    Recorder w(app());
    ASSERT_TRUE(w.create({WindowKind::Popup, false}, "", 0, 0, sizes[0].w, sizes[0].h));
    {
        Canvas c = w.canvas();
        c.selectBrush(Brush{rgb(0, 0, 255)});
        c.patBlt(0, 0, 3, 3);
        c.selectBrush(Brush{rgb(255, 0, 0)});
        // A red marker in the last column of row 0 shows at the next size whether the old right
        // edge was kept.
        c.patBlt(sizes[0].w - 1, 0, 1, 1);
    }
    int oldW = sizes[0].w;
    // The first size equals the one at creation, so the first pass checks that an unchanged size
    // disturbs nothing.
    for (const auto& s : sizes) {
        w.move(0, 0, s.w, s.h);
        ASSERT_EQ(w.clientRect(), Rect::xywh(0, 0, s.w, s.h));
        EXPECT_EQ(driver.countPixels(w, Rect::xywh(0, 0, 3, 3), rgb(0, 0, 255)), 9)
            << s.w << "x" << s.h;
        // The corner drawn at the last size, where it still fits.
        if (oldW - 1 < s.w) {
            EXPECT_EQ(driver.pixel(w, oldW - 1, 0), rgb(255, 0, 0)) << s.w << "x" << s.h;
        }
        if (s.w > oldW) {
            // The new columns must be black over the full new height: going from 12 to 420 wide
            // adds 408 columns of 300 pixels.
            EXPECT_EQ(driver.countPixels(w, Rect::xywh(oldW, 0, s.w - oldW, s.h), BLACK),
                      (s.w - oldW) * s.h)
                << s.w << "x" << s.h;
        }
        // Markers go in row 0, so the bottom right corner is never drawn on.
        EXPECT_EQ(driver.pixel(w, s.w - 1, s.h - 1), BLACK) << s.w << "x" << s.h;
        {
            Canvas c = w.canvas();
            c.selectBrush(Brush{rgb(255, 0, 0)});
            c.patBlt(s.w - 1, 0, 1, 1);
        }
        oldW = s.w;
    }
}

TEST_F(WindowTest, MovingNotifiesSizeAndPositionChanges) {
    Recorder w(app());
    ASSERT_TRUE(w.create({WindowKind::Popup, false}, "", 0, 0, 20, 10));
    w.log.clear();
    // Each notification comes only for what changed: position alone, then size alone, then
    // neither.
    w.move(5, 6, 20, 10);
    EXPECT_EQ(w.log, (std::vector<std::string>{"move 5,6"}));
    w.log.clear();
    w.move(5, 6, 30, 12);
    EXPECT_EQ(w.log, (std::vector<std::string>{"size 30x12"}));
    w.log.clear();
    w.move(5, 6, 30, 12);
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(w.rect(), Rect::xywh(5, 6, 30, 12));
}

TEST_F(WindowTest, MinimisingAndRestoringReportTheSizeKind) {
    Recorder w(app());
    ASSERT_TRUE(w.create({WindowKind::Main}, "m", 0, 0, 100, 80));
    w.show();
    w.log.clear();
    driver.minimise(w);
    EXPECT_TRUE(w.isMinimised());
    ASSERT_FALSE(w.log.empty());
    // Only the first entry is checked, since other notifications may follow it.
    EXPECT_EQ(w.log.front(), "minimised 0x0");
    w.log.clear();
    driver.restore(w);
    EXPECT_FALSE(w.isMinimised());
    ASSERT_FALSE(w.log.empty());
    EXPECT_EQ(w.log.front(), "size 94x56");
}

TEST_F(WindowTest, MouseInputArrivesInClientPixelsAndFollowsTheCapture) {
    Recorder main(app());
    ASSERT_TRUE(main.create({WindowKind::Main}, "m", 0, 0, 300, 200));
    Recorder child(app());
    ASSERT_TRUE(child.create({WindowKind::Child}, "", 100, 50, 40, 30, &main));
    main.show();
    child.show();
    driver.press(main, MouseButton::Left, {10, 20});
    driver.moveMouse(main, {11, 21});
    driver.release(main, MouseButton::Left, {12, 22});
    driver.press(main, MouseButton::Right, {13, 23});
    EXPECT_EQ(main.log.back(), "right 13,23");
    EXPECT_EQ(main.log[main.log.size() - 2], "up 12,22");
    // With the capture, input over the main window goes to the child, in its own pixels.
    child.captureMouse();
    EXPECT_EQ(app().captureWindow(), &child);
    // The child sits at (100, 50) in the main window, so (90, 45) is (-10, -5) to it. Points
    // outside the child have to arrive as negative coordinates and not be clamped.
    driver.moveMouse(main, {90, 45});
    EXPECT_EQ(child.log.back(), "move-mouse -10,-5");
    app().releaseCapture();
    EXPECT_EQ(app().captureWindow(), nullptr);
    driver.moveMouse(main, {91, 46});
    EXPECT_EQ(main.log.back(), "move-mouse 91,46");
    // A disabled window takes no input.
    main.setEnabled(false);
    driver.press(main, MouseButton::Left, {1, 1});
    // The last entry is still the earlier move, so the press was not delivered.
    EXPECT_EQ(main.log.back(), "move-mouse 91,46");
    main.setEnabled(true);
}

TEST_F(WindowTest, DestroyRunsTheHandlersOfTheWindowThenOfItsDependants) {
    // Declared before the windows because their hooks refer to it, so it outlives them.
    std::vector<std::string> order;
    Recorder main(app());
    ASSERT_TRUE(main.create({WindowKind::Main}, "m", 0, 0, 100, 100));
    Recorder child(app());
    ASSERT_TRUE(child.create({WindowKind::Child}, "", 0, 0, 10, 10, &main));
    Recorder popup(app());
    ASSERT_TRUE(popup.create({WindowKind::Popup, true}, "p", 0, 0, 50, 50, &main));
    main.onDestroyed = [&] { order.push_back("main"); };
    child.onDestroyed = [&] { order.push_back("child"); };
    popup.onDestroyed = [&] { order.push_back("popup"); };
    // The capture belongs to the child while the main window is the one destroyed, so it must be
    // released along with the dependants.
    child.captureMouse();
    main.post(1025);
    main.destroy();
    // The main window hears of its end first; the child and the owned popup follow, here in the
    // order they were created.
    EXPECT_EQ(order, (std::vector<std::string>{"main", "child", "popup"}));
    EXPECT_FALSE(main.exists());
    EXPECT_FALSE(child.exists());
    EXPECT_FALSE(popup.exists());
    EXPECT_EQ(app().captureWindow(), nullptr);
    driver.runFor(10);  // the message posted before never arrives
    EXPECT_EQ(main.log.back(), "destroy");
}

TEST_F(WindowTest, TheCloseBoxRunsTheCloseHandlerWhichDestroysByDefault) {
    Recorder w(app());
    ASSERT_TRUE(w.create({WindowKind::Main}, "m", 0, 0, 100, 100));
    w.show();
    // The recorder has no close handler of its own, so the default one runs.
    driver.pressCloseBox(w);
    EXPECT_FALSE(w.exists());
    EXPECT_EQ(w.log.back(), "destroy");
}

}  // namespace
}  // namespace vomakl::ui

namespace vomakl::ui {
namespace {

TEST_F(WindowTest, ACanvasMayOutliveItsBitmapOrItsWindow) {
    // The sprite move's pattern: a canvas on a saved background that is replaced meanwhile.
    Bitmap saved = Bitmap::colour(2, 2);
    Canvas onSaved(saved);
    saved = Bitmap::colour(3, 3);
    // The canvas still draws on the pixels it was opened on, not on those now held by the
    // variable. The default brush makes them white, while the replacement stays black.
    onSaved.patBlt(0, 0, 2, 2);
    EXPECT_EQ(onSaved.pixel(1, 1), WHITE);
    EXPECT_EQ(saved.pixel(1, 1), BLACK) << "the new bitmap is not the one drawn on";
    // Held by pointer so that the window can be destroyed while the canvas is still in scope.
    auto w = std::make_unique<Recorder>(app());
    ASSERT_TRUE(w->create({WindowKind::Popup, false}, "", 0, 0, 10, 10));
    w->show();
    Canvas onWindow = w->canvas();
    w.reset();
    // There is no surface left to inspect; the test passes if drawing and flushing after the
    // window's end simply return.
    onWindow.patBlt(0, 0, 10, 10);
    onWindow.flush();
}

}  // namespace
}  // namespace vomakl::ui
