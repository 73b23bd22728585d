// The help viewer and the MIDI sequencer, the two readers of the folder that hand a file
// to a library of their own, on a folder prepared against them.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/desktop/devices.h"
#include "tests/files/hostile_folder.h"
#include "tests/support/test_application.h"

namespace vomakl::filetest {
namespace {

ui::Application& app() {
    return testing_support::testApplication();
}

const char* const HELP =
    "<html><head><title>help</title></head><body><p>ok</p>"
    "<img src=\"pic.png\"></body></html>";

TEST(HelpOnAHostileFolder, AHelpFileThatIsNotARegularFileShowsNothing) {
    for (const Plant plant : {Plant::Symlink, Plant::DanglingSymlink, Plant::Fifo, Plant::Folder}) {
        SCOPED_TRACE(plantName(plant));
        HostileFolder f;
        f.plant("vomakl.hlp", plant);
        const auto outsideBefore = f.outsideSnapshot();
        Watchdog dog(std::string("help as a ") + plantName(plant));
        EXPECT_FALSE(app().showHelp(f.file("vomakl.hlp")));
        EXPECT_EQ(f.outsideSnapshot(), outsideBefore);
    }
}

// The pictures of the help text are read the same way: a FIFO in place of one shows the
// text without it instead of hanging the game.
TEST(HelpOnAHostileFolder, APictureThatIsAFifoDoesNotHangTheViewer) {
    HostileFolder f;
    test::writeFile(f.file("vomakl.hlp"), HELP);
    f.plant("pic.png", Plant::Fifo);
    Watchdog dog("a help picture as a FIFO");
    EXPECT_TRUE(app().showHelp(f.file("vomakl.hlp")));
}

TEST(HelpOnAHostileFolder, AHelpFileInAnotherCaseIsFound) {
    HostileFolder f;
    test::writeFile(f.file("VOMAKL.HLP"), HELP);
    EXPECT_TRUE(app().showHelp(f.file("vomakl.hlp")));
    EXPECT_FALSE(app().showHelp(f.file("other.hlp")));
}

TEST(MusicOnAHostileFolder, OnlyARegularTuneReachesTheSynthesizer) {
    for (const Plant plant : {Plant::Symlink, Plant::DanglingSymlink, Plant::Fifo, Plant::Folder}) {
        SCOPED_TRACE(plantName(plant));
        HostileFolder f;
        // A real tune outside, so that a followed link would find a valid file.
        std::filesystem::copy_file(VOMAKL_TUNE, f.outside() + "/SOUND_1.mid");
        std::filesystem::copy_file(VOMAKL_TUNE, f.outside() + "/victim",
                                   std::filesystem::copy_options::overwrite_existing);
        f.plant("SOUND_1.mid", plant);
        // No soundfont: a tune that passes the file check gets MIDI_NO_SOUNDFONT.
        auto sequencer = audio::makeMidiSequencer({f.outside() + "/none.sf2"});
        std::uint32_t device = 0;
        Watchdog dog(std::string("a tune as a ") + plantName(plant));
        EXPECT_EQ(sequencer->open(f.file("SOUND_1.mid"), device), audio::MIDI_FILE_NOT_FOUND);
    }
    HostileFolder f;
    std::filesystem::copy_file(VOMAKL_TUNE, f.file("sound_1.MID"));
    auto sequencer = audio::makeMidiSequencer({f.outside() + "/none.sf2"});
    std::uint32_t device = 0;
    EXPECT_EQ(sequencer->open(f.file("SOUND_1.mid"), device), audio::MIDI_NO_SOUNDFONT);
}

}  // namespace
}  // namespace vomakl::filetest
