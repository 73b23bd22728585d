// The message set dialog driven headless through the message window's "作成": files dropped
// from the desktop (the toolkit's own drag and drop events with a text/uri-list), touched
// and untouched rows, "ｷｬﾝｾﾙ", "テスト", and hostile names on the way into the folder.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "chat_fixture.h"
#include "net/ui/message_set_dialog.h"
#include "platform/text/text.h"
#include "platform/ui/testing/drop_testing.h"

namespace vomakl::chattest {
namespace {

using namespace vomakl::literals;
namespace fs = std::filesystem;

// Works the message set dialog from inside the callback of withMessageSetDialog, then checks what
// it left behind once it has closed. Fields change by drops, typing or setText; focusing a field
// is enough to mark its row as touched. Storing writes the touched rows to the memory store and
// copies WAV files into the program folder, so the tests compare the recorded writes, the folder's
// listing and the refilled list. Rows count from 0, so the field labelled "M03:" is row 2.
Point fieldCentre(ui::Dialog& d, int row) {
    const Rect r = d.item(SET_FIRST_FIELD + row).rect();
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

ui::DropOutcome dropFile(ui::Dialog& d, const std::string& path, Point at) {
    return ui::dropUriList(d, "file://" + path + "\r\n", at);
}

// Keeps the order of the writes and any repeats, so a row stored twice would show.
std::vector<int> writtenRows(const MemoryStore& store) {
    std::vector<int> rows;
    for (const auto& w : store.writes) {
        rows.push_back(w.first);
    }
    return rows;
}

TEST(MessageSetDialog, DropsTouchedRowsAndStoring) {
    ChatScreen s;
    s.store.values[0] = "keep me";
    s.store.values[1] = "look";
    s.store.values[3] = "clear me";
    nettest::writeBytes(s.desktop.file("ring.wav"), "RIFF ring");
    nettest::writeBytes(s.desktop.file("notes.txt"), "text");

    withMessageSetDialog(s, [&](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "メッセージ登録"_sj);
        EXPECT_EQ(d.item(SET_FIRST_FIELD).text(), "keep me");
        // Focus starts on the store button, so merely opening the dialog touches no field; row 0
        // relies on this to stay unwritten below.
        EXPECT_TRUE(d.item(SET_STORE_BUTTON).hasFocus());
        for (int k = 0; k < MESSAGE_ROWS; ++k) {
            EXPECT_EQ(d.item(SET_FIRST_TEST + k).text(), "テスト"_sj);
        }

        // A WAV from another folder onto "M03:", a text file onto "M05:".
        ui::DropOutcome o = dropFile(d, s.desktop.file("ring.wav"), fieldCentre(d, 2));
        EXPECT_TRUE(o.entered && o.dropped);
        // Until it is stored, the field shows the whole path; the bare name appears only in the
        // store.
        EXPECT_EQ(d.item(SET_FIRST_FIELD + 2).text(), s.desktop.file("ring.wav"));
        o = dropFile(d, s.desktop.file("notes.txt"), fieldCentre(d, 4));
        EXPECT_TRUE(o.dropped);

        // A drop beside every field, and a drag of something that is no local file.
        EXPECT_TRUE(dropFile(d, s.desktop.file("notes.txt"), {2, 2}).dropped);
        // A list without a local file is already refused when the drag enters, unlike the drop at
        // (2, 2), which is accepted but fills no field.
        EXPECT_FALSE(ui::dropUriList(d, "http://example.com/x.wav\r\n", fieldCentre(d, 6)).entered);
        EXPECT_FALSE(ui::dropUriList(d, "file://elsewhere/x.wav\r\n", fieldCentre(d, 6)).entered);
        // Every row except 2 and 4, which took the drops, must still show its stored value.
        for (const int k : {0, 1, 3, 5, 6, 7, 8, 9}) {
            EXPECT_EQ(d.item(SET_FIRST_FIELD + k).text(),
                      s.store.values[static_cast<std::size_t>(k)])
                << k;
        }

        // "M02:" only looked at, "M04:" cleared.
        EXPECT_TRUE(s.driver.focus(d, SET_FIRST_FIELD + 1));
        // Moving on to row 3 takes the focus from row 1, which was visited without changing its
        // text.
        EXPECT_TRUE(s.driver.focus(d, SET_FIRST_FIELD + 3));
        d.item(SET_FIRST_FIELD + 3).setText("");
        EXPECT_TRUE(s.driver.click(d, SET_STORE_BUTTON));
    });

    // Row 1 is written though its text is the same, rows 2 and 4 because of the drops and row 3
    // because it was cleared. Row 0 was never focused and is missing.
    EXPECT_EQ(writtenRows(s.store), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(s.store.values[0], "keep me");
    EXPECT_EQ(s.store.values[1], "look");
    EXPECT_EQ(s.store.values[2], "ring.wav");
    EXPECT_EQ(s.store.values[3], "");
    // A text that does not end in "wav" is stored as it stands, path included, and nothing is
    // copied; that is why the folder below holds only ring.wav.
    EXPECT_EQ(s.store.values[4], s.desktop.file("notes.txt"));
    EXPECT_EQ(nettest::readBytes(s.folder.file("ring.wav")), "RIFF ring");
    EXPECT_EQ(s.folder.names(), std::vector<std::string>{"ring.wav"});

    // The list is filled anew: no entry for the cleared row.
    const ui::Control list = s.window.list();
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.itemText(0), "keep me");
    EXPECT_EQ(list.itemText(1), "look");
    EXPECT_EQ(list.itemText(2), "ring.wav");
    EXPECT_EQ(list.itemText(3), s.desktop.file("notes.txt"));
}

TEST(MessageSetDialog, CancelStoresNothingAndCopiesNothing) {
    ChatScreen s;
    s.store.values[0] = "old";
    s.store.values[7] = "was here";
    // Filling the list with its two entries beforehand lets the count at the end show that
    // cancelling left it alone.
    s.window.refillMessageList();
    nettest::writeBytes(s.desktop.file("ring.wav"), "RIFF ring");
    withMessageSetDialog(s, [&](ui::Dialog& d) {
        EXPECT_TRUE(dropFile(d, s.desktop.file("ring.wav"), fieldCentre(d, 0)).dropped);
        EXPECT_TRUE(s.driver.focus(d, SET_FIRST_FIELD + 7));
        d.item(SET_FIRST_FIELD + 7).setText("");
        // Escape is no way out.
        s.driver.pressEscape(d);
        // The dialog must survive Escape with its edits pending, so that the cancel button is what
        // ends it.
        EXPECT_TRUE(d.isRunning());
        EXPECT_TRUE(s.driver.click(d, SET_CANCEL_BUTTON));
    });
    EXPECT_TRUE(s.store.writes.empty());
    EXPECT_TRUE(s.folder.names().empty());
    EXPECT_EQ(s.window.list().count(), 2);
}

TEST(MessageSetDialog, TestButtonsPlayTheirFieldAsItStands) {
    ChatScreen s;
    s.store.values[9] = "ping.wav";
    withMessageSetDialog(s, [&](ui::Dialog& d) {
        EXPECT_TRUE(s.driver.click(d, SET_FIRST_TEST + 9));
        EXPECT_TRUE(s.driver.focus(d, SET_FIRST_FIELD + 2));
        EXPECT_TRUE(s.driver.typeText(d, SET_FIRST_FIELD + 2, "/tmp/a b.wav"));
        EXPECT_TRUE(s.driver.click(d, SET_FIRST_TEST + 2));
        EXPECT_TRUE(s.driver.click(d, SET_FIRST_TEST + 0));
        EXPECT_TRUE(s.driver.click(d, SET_CANCEL_BUTTON));
    });
    // Plays come in click order: the stored name of row 9, the typed path of row 2 with its folder
    // and blank intact, and an empty text for the empty row 0. Nothing had to be stored first.
    EXPECT_EQ(s.played, (std::vector<std::string>{"ping.wav", "/tmp/a b.wav", ""}));
}

TEST(MessageSetDialog, HostileNamesNeverReadOrWriteOutsideTheFolder) {
    ChatScreen s;
    const fs::path outside = s.desktop.file("outside");
    fs::create_directory(outside);
    nettest::writeBytes((outside / "victim").string(), "victim's bytes");
    nettest::writeBytes((outside / "secret.wav").string(), "secret");
    nettest::writeBytes(s.desktop.file("evil.wav"), "player's evil.wav");
    nettest::writeBytes(s.desktop.file("pipe.wav"), "player's pipe.wav");
    fs::create_directory(s.desktop.file("sub"));
    nettest::writeBytes(s.desktop.file("tone.wav"), "tone");
    // Put into the folder by someone else: a symlink and a FIFO under the copies' names, and
    // a registered name that now leads outside.
    fs::create_symlink(outside / "victim", s.folder.file("evil.wav"));
    // A FIFO without a reader would block a plain open for writing, so this entry also tests that
    // storing does not hang.
    ASSERT_EQ(mkfifo(s.folder.file("pipe.wav").c_str(), 0600), 0);
    fs::create_symlink(outside / "secret.wav", s.folder.file("secret.wav"));
    s.store.values[6] = "secret.wav";

    // The file name alone is 264 bytes, so the path exceeds the field's limit wherever the
    // temporary folder lies.
    const std::string tooLong = s.desktop.file(std::string(260, 'a') + ".wav");
    const auto start = std::chrono::steady_clock::now();
    withMessageSetDialog(s, [&](ui::Dialog& d) {
        // Focus comes before setText so that the row counts as touched and is written on storing.
        const auto set = [&](int row, const std::string& text) {
            EXPECT_TRUE(s.driver.focus(d, SET_FIRST_FIELD + row));
            d.item(SET_FIRST_FIELD + row).setText(text);
        };
        set(0, s.desktop.file("evil.wav"));
        set(1, s.desktop.file("pipe.wav"));
        set(2, s.desktop.file("sub") + "/../tone.wav");
        set(3, "C:\\SOUND\\ring.wav");
        set(4, "../../x.wav");
        EXPECT_TRUE(s.driver.focus(d, SET_FIRST_FIELD + 6));  // re-stores "secret.wav"
        // A path the field's 255 bytes cannot hold is not taken at all.
        dropFile(d, tooLong, fieldCentre(d, 5));
        EXPECT_EQ(d.item(SET_FIRST_FIELD + 5).text(), "");
        EXPECT_TRUE(s.driver.click(d, SET_STORE_BUTTON));
    });
    // The limit covers the whole dialog run, so a long wait on the FIFO would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));

    // The bare name is stored even where no copy could be made: evil.wav and pipe.wav met unusable
    // targets, and ring.wav comes from a path with backslashes that names no file here.
    EXPECT_EQ(s.store.values[0], "evil.wav");
    EXPECT_EQ(s.store.values[1], "pipe.wav");
    EXPECT_EQ(s.store.values[2], "tone.wav");
    EXPECT_EQ(s.store.values[3], "ring.wav");
    EXPECT_EQ(s.store.values[4], "x.wav");
    EXPECT_EQ(s.store.values[6], "secret.wav");
    // Outside, nothing changed; inside, only the one honest copy came.
    EXPECT_EQ(nettest::readBytes((outside / "victim").string()), "victim's bytes");
    EXPECT_EQ(nettest::readBytes((outside / "secret.wav").string()), "secret");
    EXPECT_EQ((std::vector<std::string>{"evil.wav", "outside", "pipe.wav", "sub", "tone.wav"}),
              s.desktop.names());
    // The planted entries must keep their kind; replacing one with a regular copy would be as
    // wrong as writing through it.
    EXPECT_TRUE(fs::is_symlink(s.folder.file("evil.wav")));
    EXPECT_TRUE(fs::is_fifo(s.folder.file("pipe.wav")));
    EXPECT_TRUE(fs::is_symlink(s.folder.file("secret.wav")));
    // The path "sub/../tone.wav" leads to a real regular file, so this copy goes through under its
    // bare name.
    EXPECT_EQ(nettest::readBytes(s.folder.file("tone.wav")), "tone");
    // Three entries were planted and one was copied; ring.wav and x.wav are absent because they
    // had no source to copy.
    EXPECT_EQ(s.folder.names(),
              (std::vector<std::string>{"evil.wav", "pipe.wav", "secret.wav", "tone.wav"}));
}

}  // namespace
}  // namespace vomakl::chattest
