#pragma once
// The help viewer: the game's own window for its help text, with a button that closes it.
// Escape and Ctrl+W close it too, so that it can be closed without a window manager's
// close box.

#include <QString>
#include <QWidget>
#include <string>

class QPushButton;
class QTextBrowser;

namespace vomakl::ui::detail {

class HelpViewer final : public QWidget {
  public:
    HelpViewer();
    // Shows the file (an absolute path) with the pictures of its folder, on top and with
    // the keyboard focus.
    void showFile(const QString& path);
    QTextBrowser& browser() const { return *browser_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QTextBrowser* browser_;
    QPushButton* close_;
};

// Whether the help file can be shown: a regular file of a sane size, read as every file of
// the game's folder is read.
bool helpFileReadable(const std::string& path);

}  // namespace vomakl::ui::detail
