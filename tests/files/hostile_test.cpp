// A folder prepared against the game: under each of the game's names a link to a file
// outside, a dangling link, a FIFO (with and without a reader at its other end) or a
// folder. Every open fails as a missing file does, each caller takes its own failure path,
// nothing outside the folder changes and nothing blocks.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "game/rules.h"
#include "net/exchange.h"
#include "platform/files/presence.h"
#include "platform/files/safe_open.h"
#include "platform/profile/profile.h"
#include "sound/riff.h"
#include "tests/files/hostile_folder.h"
#include "tests/net/support.h"

namespace vomakl::filetest {
namespace {

Game smallGame() {
    Game g;
    RuleSet rules;
    rules.boardSize = 5;
    g.rules = rules;
    resetMatchState(g);
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 5; ++r) {
            g.foeFleet.at(c, r) = 1;
            g.foeShots.at(c, r) = 9;
        }
    }
    return g;
}

// The message file's writer and reader in the terms of the others': the text is the
// session's.
bool writeMessage(const Game&, NetSession& s, int role) {
    return writeMessageFile(s, role);
}
bool readMessage(Game&, NetSession& s, int role) {
    return readMessageFile(s, role);
}

// What the game does with one name, and what it must come to when the name is not a
// regular file of the folder.
struct NameCase {
    const char* name;
    std::function<void(const HostileFolder&)> expectFailure;
};

// A writer and a reader of one exchange file: both report, the reader keeps its state.
void expectExchangeFails(const HostileFolder& f, int role,
                         bool (*write)(const Game&, NetSession&, int),
                         bool (*read)(Game&, NetSession&, int)) {
    nettest::Player p(f.game());
    Game g = smallGame();
    p.session.messageText = "old";
    EXPECT_FALSE(write(g, p.session, role));
    EXPECT_FALSE(read(g, p.session, role));
    EXPECT_EQ(p.notices.fileErrors,
              (std::vector<std::string>{exchangeWriteErrorText(), exchangeReadErrorText()}));
    const Game untouched = smallGame();
    EXPECT_EQ(g.foeFleet.at(2, 2), untouched.foeFleet.at(2, 2));
    EXPECT_EQ(g.foeShots.at(2, 2), untouched.foeShots.at(2, 2));
    EXPECT_EQ(p.session.messageText, "old");
}

const NameCase NAME_CASES[] = {
    {"S_GAME.INF",
     [](const HostileFolder& f) {
         files::PresenceFile slots;
         EXPECT_FALSE(slots.open(f.file("S_GAME.INF"), nullptr, {}));
         EXPECT_NE(slots.error(), 0);
     }},
    {"SENTE.kan",
     [](const HostileFolder& f) { expectExchangeFails(f, SENTE, writeFleetFile, readFleetFile); }},
    {"GOTE.kan",
     [](const HostileFolder& f) { expectExchangeFails(f, GOTE, writeFleetFile, readFleetFile); }},
    {"SENTE.BMB",
     [](const HostileFolder& f) {
         expectExchangeFails(f, SENTE, writeVolleyFile, readVolleyFile);
     }},
    {"GOTE.BMB",
     [](const HostileFolder& f) { expectExchangeFails(f, GOTE, writeVolleyFile, readVolleyFile); }},
    {"SENTE.mes",
     [](const HostileFolder& f) {
         expectExchangeFails(f, SENTE, writeMessage, readMessage);
     }},
    {"GOTE.mes",
     [](const HostileFolder& f) {
         expectExchangeFails(f, GOTE, writeMessage, readMessage);
     }},
    {"S_USER.INF",
     [](const HostileFolder& f) {
         const std::string path = f.file("S_USER.INF");
         EXPECT_EQ(profile::readString(path, "COMMON", "MASUME", "10", 16), "10");
         // The start-up's read of the rules: the defaults.
         const RuleSet rules = readRules(path);
         EXPECT_EQ(rules.boardSize, RuleSet{}.boardSize);
         EXPECT_EQ(rules.roundLimit, RuleSet{}.roundLimit);
         EXPECT_FALSE(profile::writeString(path, "Taro", "SOUND", "1"));
     }},
    {"koma0.wav",
     [](const HostileFolder& f) {
         FileSource wav;
         EXPECT_FALSE(wav.open(f.file("koma0.wav")));
     }},
    // The tunes and the help text are read whole, through this routine, before the
    // synthesizer or the help viewer sees them (the screen tests show those callers).
    {"SOUND_1.mid",
     [](const HostileFolder& f) {
         std::string bytes;
         int error = 0;
         EXPECT_FALSE(files::readWholeFile(f.file("SOUND_1.mid"), 1 << 20, bytes, &error));
         EXPECT_NE(error, 0);
         EXPECT_TRUE(bytes.empty());
     }},
    {"vomakl.hlp",
     [](const HostileFolder& f) {
         std::string bytes;
         EXPECT_FALSE(files::readWholeFile(f.file("vomakl.hlp"), 1 << 20, bytes));
     }},
};

// The read end of a FIFO held open by "someone else": a writer's open would then succeed
// without O_NONBLOCK, and its bytes would go down the pipe.
class FifoReader {
  public:
    explicit FifoReader(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~FifoReader() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;
    bool open() const { return fd_ >= 0; }
    // Whether any byte came down the pipe.
    bool received() const {
        char c = 0;
        return ::read(fd_, &c, 1) > 0;
    }

  private:
    int fd_;
};

TEST(HostileFolder, EveryNameThatIsNotARegularFileFailsLikeAMissingFile) {
    for (const NameCase& c : NAME_CASES) {
        for (const Plant plant :
             {Plant::Symlink, Plant::DanglingSymlink, Plant::Fifo, Plant::Folder}) {
            const std::string what = std::string(c.name) + " as a " + plantName(plant);
            SCOPED_TRACE(what);
            HostileFolder f;
            f.plant(c.name, plant);
            const auto outsideBefore = f.outsideSnapshot();
            const auto gameBefore = f.gameSnapshot();
            {
                Watchdog dog(what);
                c.expectFailure(f);
            }
            EXPECT_EQ(f.outsideSnapshot(), outsideBefore);
            EXPECT_EQ(f.gameSnapshot(), gameBefore);
        }
    }
}

TEST(HostileFolder, AFifoWithAReaderAtItsOtherEndReceivesNothing) {
    for (const NameCase& c : NAME_CASES) {
        SCOPED_TRACE(c.name);
        HostileFolder f;
        f.plant(c.name, Plant::Fifo);
        FifoReader reader(f.file(c.name));
        ASSERT_TRUE(reader.open());
        {
            Watchdog dog(std::string(c.name) + " as a FIFO with a reader");
            c.expectFailure(f);
        }
        EXPECT_FALSE(reader.received());
    }
}

// A hard link is a regular file, but its other name may lie outside: the game reads it, as
// it would a copy, and never writes it.
TEST(HostileFolder, AHardLinkUnderAWrittenNameIsNeverWritten) {
    struct WriteCase {
        const char* name;
        std::function<bool(const HostileFolder&)> write;  // true: the write went through
    };
    const auto exchange = [](bool (*write)(const Game&, NetSession&, int), int role) {
        return [write, role](const HostileFolder& f) {
            nettest::Player p(f.game());
            const bool ok = write(smallGame(), p.session, role);
            EXPECT_EQ(p.notices.fileErrors.size(), ok ? 0u : 1u);
            return ok;
        };
    };
    const WriteCase cases[] = {
        {"S_GAME.INF",
         [](const HostileFolder& f) {
             files::PresenceFile slots;
             return slots.open(f.file("S_GAME.INF"), nullptr, {});
         }},
        {"SENTE.kan", exchange(writeFleetFile, SENTE)},
        {"GOTE.BMB", exchange(writeVolleyFile, GOTE)},
        {"SENTE.mes", exchange(writeMessage, SENTE)},
        {"S_USER.INF",
         [](const HostileFolder& f) {
             return profile::writeString(f.file("S_USER.INF"), "Taro", "SOUND", "1");
         }},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        HostileFolder f;
        f.plant(c.name, Plant::HardLink);
        const auto outsideBefore = f.outsideSnapshot();
        EXPECT_FALSE(c.write(f));
        EXPECT_EQ(f.outsideSnapshot(), outsideBefore);
    }
}

// The same names as regular files work, so the failures above are the planted entries'.
TEST(HostileFolder, TheSameNamesAsRegularFilesOpen) {
    HostileFolder f;
    nettest::Player p(f.game());
    Game g = smallGame();
    EXPECT_TRUE(writeFleetFile(g, p.session, SENTE));
    EXPECT_TRUE(readFleetFile(g, p.session, SENTE));
    EXPECT_TRUE(writeMessageFile(p.session, GOTE));
    EXPECT_TRUE(readMessageFile(p.session, GOTE));
    EXPECT_TRUE(p.notices.fileErrors.empty());
    files::PresenceFile slots;
    EXPECT_TRUE(slots.open(f.file("S_GAME.INF"), nullptr, {}));
    EXPECT_TRUE(slots.created());
    EXPECT_TRUE(profile::writeString(f.file("S_USER.INF"), "Taro", "SOUND", "1"));
    EXPECT_EQ(profile::readString(f.file("S_USER.INF"), "Taro", "SOUND", "", 16), "1");
}

// A link that points back into the folder is refused all the same: the game never takes
// its files from where a link says.
TEST(HostileFolder, ALinkToAFileInsideTheFolderIsRefusedToo) {
    HostileFolder f;
    test::writeFile(f.file("real.INF"), "[COMMON]\r\nMASUME=6\r\n");
    std::filesystem::create_symlink("real.INF", f.file("S_USER.INF"));
    EXPECT_EQ(profile::readString(f.file("S_USER.INF"), "COMMON", "MASUME", "10", 16), "10");
    EXPECT_FALSE(profile::writeString(f.file("S_USER.INF"), "COMMON", "MASUME", "7"));
    EXPECT_EQ(test::readFile(f.file("real.INF")), "[COMMON]\r\nMASUME=6\r\n");
}

}  // namespace
}  // namespace vomakl::filetest
