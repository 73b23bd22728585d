#include "net/ui/message_set_dialog.h"

#include <array>

#include "platform/copy_in/copy_in.h"
#include "platform/files/shared_file.h"
#include "platform/text/text.h"

namespace vomakl {
namespace {

constexpr std::size_t FIELD_MAX = 255;  // bytes taken from a field (a 256-byte buffer)

// The file a stored WAV message copies: a text without a folder names a file of the program
// folder (where a name registered earlier already lies), any other is used as it stands.
std::string copySource(const std::string& folder, const std::string& cp932) {
    const std::string path = text::toUtf8(cp932);
    return path.find('/') == std::string::npos ? files::joinPath(folder, path) : path;
}

class MessageSetDialog final : public ui::Dialog {
  public:
    MessageSetDialog(ui::Application& app, const MessageSetInputs& inputs)
        : ui::Dialog(app), inputs_(inputs) {}

  protected:
    bool onInit() override {
        for (int k = 0; k < MESSAGE_ROWS; ++k) {
            const std::string stored = inputs_.store.readMessage(k);
            if (!stored.empty()) {
                field(k).setText(stored);
            }
            touched_[static_cast<std::size_t>(k)] = false;
        }
        acceptFiles(true);
        return true;
    }

    bool onControlColour(int id) override { return id == SET_NO_ID; }

    void onCommand(int id, int code) override {
        if (id >= SET_FIRST_FIELD && id < SET_FIRST_FIELD + MESSAGE_ROWS) {
            if (code == ui::NOTIFY_SET_FOCUS) {
                touched_[static_cast<std::size_t>(id - SET_FIRST_FIELD)] = true;
            }
            return;
        }
        if (id >= SET_FIRST_TEST && id < SET_FIRST_TEST + MESSAGE_ROWS) {
            if (inputs_.playWav) {
                inputs_.playWav(fieldText(id - SET_FIRST_TEST));
            }
            return;
        }
        if (id == SET_STORE_BUTTON) {
            store();
            end(1);
        } else if (id == SET_CANCEL_BUTTON) {
            end(0);
        }
        // Escape does nothing: the dialog ends only through its two buttons.
    }

    void onFilesDropped(std::string_view path, Point client) override {
        // A path the game's 255 bytes cannot hold would name some other file once cut.
        if (path.empty() || path.size() > FIELD_MAX) {
            return;
        }
        const ScreenMetrics& m = app().metrics();
        const Point s = dropScreenPoint(client.x, client.y, rect().left, rect().top, m);
        for (int k = 0; k < MESSAGE_ROWS; ++k) {
            if (field(k).screenRect().containsInclusive(s)) {
                field(k).setText(path);
                touched_[static_cast<std::size_t>(k)] = true;
                return;
            }
        }
    }

  private:
    ui::Control field(int row) const { return item(SET_FIRST_FIELD + row); }
    std::string fieldText(int row) const { return text::cutBytes(field(row).text(), FIELD_MAX); }

    void store() {
        for (int k = 0; k < MESSAGE_ROWS; ++k) {
            if (!touched_[static_cast<std::size_t>(k)]) {
                continue;
            }
            const StoredField f = storedField(fieldText(k));
            inputs_.store.writeMessage(k, f.value);
            if (f.copyFrom) {
                // Not examined, as the game never did: the name is stored either way.
                (void)files::copyIntoFolder(copySource(inputs_.programFolder, *f.copyFrom),
                                            inputs_.programFolder, text::toUtf8(f.value));
            }
        }
    }

    const MessageSetInputs& inputs_;
    std::array<bool, MESSAGE_ROWS> touched_{};
};

}  // namespace

int runMessageSetDialog(ui::Application& app, ui::Window& owner, const MessageSetInputs& inputs) {
    MessageSetDialog dialog(app, inputs);
    return dialog.run(SETMESSAGE_TEMPLATE, &owner);
}

}  // namespace vomakl
