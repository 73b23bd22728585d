/*
 * Runs two modal dialogs over the main window: a notice sized around its text and the about box.
 * showNotice and showAbout each keep their dialog on the stack and return only after its run. Each
 * dialog fills and places itself in onInit and closes through end in onCommand.
 */
#include "app/ui/notice_dialog.h"

#include "platform/text/text.h"
#include "screen/ui/placement.h"

namespace vomakl {
namespace {

using namespace vomakl::literals;

class NoticeDialog : public ui::Dialog {
  public:
    NoticeDialog(ui::Application& app, ui::Window& main, std::string_view text, int caption,
                 const FontMetrics& font)
        : ui::Dialog(app), main_(main), text_(text), caption_(caption), font_(font) {}

  protected:
    bool onInit() override {
        ui::Control button = item(NOTICE_BUTTON);
        ui::Control text = item(NOTICE_TEXT);
        const Rect b = button.rect();
        // The button keeps the size its template gave it: that size goes into the layout, and only
        // its position comes back.
        const NoticeLayout l = noticeLayout(text_, {b.width(), b.height()}, app().metrics(), font_);
        move(0, 0, l.dialog.width, l.dialog.height);
        text.move(l.text.x, l.text.y, l.text.width, l.text.height);
        button.move(l.button.x, l.button.y, b.width(), b.height());
        // Centring waits until move has set the final size; the 0, 0 given there is only a passing
        // position.
        centreOverMain(*this, main_);
        setCaption(noticeCaptionText(caption_));
        text.setText(text_);
        pointToDefaultButton(*this);
        return true;
    }

    void onCommand(int id, int) override {
        // Only the button (or Enter) ends the notice; Escape and the close box do nothing.
        if (id == NOTICE_BUTTON) {
            end(1);
        }
    }

  private:
    ui::Window& main_;
    // A view, not a copy: the caller's text must outlive the dialog, which holds because
    // showNotice returns only once run has.
    std::string_view text_;
    int caption_;
    const FontMetrics& font_;
};

class AboutBox : public ui::Dialog {
  public:
    AboutBox(ui::Application& app, ui::Window& main) : ui::Dialog(app), main_(main) {}

  protected:
    bool onInit() override {
        // The template leaves this control empty, so the line is filled in before the box is seen.
        item(ABOUT_AUTHORS).setText(aboutAuthorsText());
        setInputMethodEnabled(false);
        centreOverMain(*this, main_);
        pointToDefaultButton(*this);
        return true;
    }

    // The light grey background is the dialog's own; the texts stand on it transparently.
    bool onControlColour(int) override { return true; }

    void onCommand(int id, int) override {
        // Unlike the notice, this box also accepts ID_CANCEL, so Escape and the close box end it.
        if (id == ABOUT_BUTTON || id == ui::ID_CANCEL) {
            end(1);
        }
    }

  private:
    ui::Window& main_;
};

}  // namespace

// Returning a reference relies on _sj giving a string that outlives the call; a temporary would
// dangle. An index such as 7 gets the same caption as 0.
const std::string& noticeCaptionText(int noticeCaption) {
    switch (noticeCaption) {
        case NOTICE_CAUTION:
            return "VomakL：注意"_sj;
        case NOTICE_JUDGEMENT:
            return "VomakL：判定"_sj;
        default:
            // Out of range as well: the caption table has three entries only.
            return "VomakL：お知らせ"_sj;
    }
}

const std::string& aboutAuthorsText() {
    return "VomakL for Linux 開発チーム"_sj;
}

int showNotice(ui::Application& app, ui::Window& main, std::string_view messageCp932,
               int noticeCaption, const FontMetrics& font) {
    NoticeDialog dialog(app, main, messageCp932, noticeCaption, font);
    return dialog.run(MESSAGE_TEMPLATE, &main);
}

void showAbout(ui::Application& app, ui::Window& main) {
    AboutBox box(app, main);
    box.run(ABOUTBOX_TEMPLATE, &main);
}

}  // namespace vomakl
