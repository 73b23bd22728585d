// The help viewer window.

#include "platform/ui/impl/help_viewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/files/safe_open.h"
#include "platform/ui/impl/fonts.h"

namespace vomakl::ui::detail {

namespace {

// A help text and its pictures are a few hundred kilobytes at most.
constexpr std::size_t MAX_HELP_BYTES = 8u << 20;

// The help viewer reads the help file and its pictures as every file of the game's folder
// is read (never through a link, never blocking, regular files only), and only files that
// lie beside the help file.
class HelpBrowser final : public QTextBrowser {
  public:
    explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}
    void setFolder(const QString& folder) { folder_ = QDir::cleanPath(folder); }

    // A refusal is an empty (but not null) value: for a null one the document would go and
    // read the file itself.
    QVariant loadResource(int, const QUrl& name) override {
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (!url.isLocalFile()) {
            return QByteArray();
        }
        const QFileInfo file(url.toLocalFile());
        std::string bytes;
        if (QDir::cleanPath(file.absolutePath()) != folder_ ||
            !files::readWholeFile(QFile::encodeName(file.absoluteFilePath()).toStdString(),
                                  MAX_HELP_BYTES, bytes)) {
            return QByteArray();
        }
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }

  private:
    QString folder_;
};

}  // namespace

bool helpFileReadable(const std::string& path) {
    std::string probe;
    return files::readWholeFile(path, MAX_HELP_BYTES, probe);
}

namespace {

// Escape, or Ctrl+W.
bool closesHelp(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers m = modifiers & ~Qt::KeypadModifier;
    return (key == Qt::Key_Escape && m == Qt::NoModifier) ||
           (key == Qt::Key_W && m == Qt::ControlModifier);
}

}  // namespace

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window) {
    auto* browser = new HelpBrowser(this);
    browser->setOpenExternalLinks(false);
    browser->setFont(gameFont());
    browser_ = browser;
    close_ = new QPushButton(QString::fromUtf8("閉じる"), this);
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(browser_);
    layout->addLayout(buttons);
    resize(640, 480);
}

void HelpViewer::showFile(const QString& path) {
    const QFileInfo file(path);
    static_cast<HelpBrowser*>(browser_)->setFolder(file.absolutePath());
    browser_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? file.fileName() : title);
    show();
    raise();
    // Without a window manager nobody else gives the new window the keyboard.
    activateWindow();
    browser_->setFocus(Qt::OtherFocusReason);
}

// Keys the browser and the button leave alone come here.
void HelpViewer::keyPressEvent(QKeyEvent* e) {
    if (closesHelp(e->key(), e->modifiers())) {
        e->accept();
        hide();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace vomakl::ui::detail
