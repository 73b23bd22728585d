// Started by the first-frame benchmark: "bare" shows a plain Qt window that only fills its
// area, "menu" the same window written with plain Qt as the game's main window looks (a menu
// bar with Japanese items, lines and a text), "layer" that window through the screen layer;
// each ends as soon as its first frame has been painted on the screen.

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <fstream>

#include "platform/ui/impl/window_host.h"
#include "tests/bench/first_frame_stamp.h"
#include "platform/ui/ui.h"

namespace {

class Bare : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(128, 255, 128));
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

// The plain Qt counterpart of the layer's window below.
class PlainClient : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(128, 255, 128));
        p.setPen(QPen(Qt::black, 2));
        for (int i = 0; i <= 10; ++i) {
            p.drawLine(26 + i * 40, 39, 26 + i * 40, 439);
        }
        p.drawText(200, 18, QStringLiteral("Radar"));
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

int plainWindowWithMenu(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setFixedSize(888, 627);
    auto* bar = new QMenuBar(&w);
    bar->setGeometry(0, 0, 888, 20);
    bar->addMenu(QStringLiteral("ファイル(&F)"))->addAction(QStringLiteral("終了"));
    bar->addMenu(QStringLiteral("設定(&S)"))->addAction(QStringLiteral("ルール..."));
    auto* client = new PlainClient(&w);
    client->setGeometry(0, 20, 888, 607);
    w.show();
    const int code = app.exec();
    vomakl::bench::writeFirstFrameStamp();
    return code;
}

using namespace vomakl::ui;

constexpr MenuEntry MENU[] = {popup("ファイル(\x1E"
                                    "F\x1F"
                                    "ﾌ)"),
                              item(115, "終了"),
                              endPopup(),
                              popup("設定(\x1E"
                                    "S\x1F"
                                    "ｾ)"),
                              item(145, "ルール..."),
                              endPopup()};

class Main : public Window {
  public:
    using Window::Window;

  protected:
    void onEraseBackground(Canvas& c) override {
        c.selectBrush(Brush{rgb(128, 255, 128)});
        c.patBlt(0, 0, clientRect().width(), clientRect().height());
    }
    void onPaint(Canvas& c) override {
        c.selectPen(Pen{BLACK, 2});
        for (int i = 0; i <= 10; ++i) {
            c.moveTo(26 + i * 40, 39);
            c.lineTo(26 + i * 40, 439);
        }
        c.setBackgroundMode(BackgroundMode::Transparent);
        c.textOut(200, 4, "Radar");
    }
    void onDestroy() override { app().postQuit(0); }
};

// Ends the program at the first paint of the window's client area on the screen.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(Window& w) : window(w) {}
    Window& window;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            QTimer::singleShot(0, [this] { window.destroy(); });
        }
        return false;
    }
};


}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0) {
        QApplication app(argc, argv);
        Bare w;
        w.resize(888, 608);
        w.show();
        const int code = app.exec();
        vomakl::bench::writeFirstFrameStamp();
        return code;
    }
    if (argc > 1 && std::strcmp(argv[1], "menu") == 0) {
        return plainWindowWithMenu(argc, argv);
    }
    Application app(argc, argv);
    Main w(app);
    if (!w.create({WindowKind::Main, false, WHITE, MENU}, "VomakL", 65, 58, 894, 651)) {
        return 1;
    }
    FirstPaint watch(w);
    w.host()->client->installEventFilter(&watch);
    w.show();
    w.updateNow();
    return app.run();
}
