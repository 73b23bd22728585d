// Names found without regard to case: the other player's program lives on a file system
// that ignores case, so the folder may hold "s_user.inf" or "sente.KAN".

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "net/exchange.h"
#include "platform/files/folder_names.h"
#include "platform/files/safe_open.h"
#include "platform/files/shared_file.h"
#include "platform/profile/profile.h"
#include "tests/net/support.h"
#include "tests/support/child_process.h"

namespace vomakl::filetest {
namespace {

// Directory iteration has no fixed order, so the names are sorted to compare as a whole list. The
// sort is by byte value, which puts capitals before small letters: "S_User.inf" comes before
// "s_user.inf", and expected lists must be written in that order. A link is listed under its own
// name, whether or not its target exists.
std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        out.push_back(e.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Pairs that must count as the same name, and near misses that must not. A trailing space or a
// missing last letter makes a different name, and two empty names are equal. Bytes outside ASCII
// have to match exactly, while the ASCII extension after them still folds.
TEST(NamesWithoutCase, OnlyAsciiLettersFold) {
    struct Case {
        std::string a, b;
        bool same;
    };
    const Case cases[] = {
        {"S_USER.INF", "s_user.inf", true},
        {"SENTE.kan", "sente.KAN", true},
        {"S_USER.INF", "S_USER.INF ", false},
        {"S_USER.INF", "S_USER.IN", false},
        {"[", "{", false},  // 0x5B and 0x7B differ by the case bit but are no letters
        {"@", "`", false},
        {"\xc3\xa9.wav", "\xc3\x89.wav", false},  // UTF-8 e-acute and E-acute: not folded
        {"\xc3\xa9.WAV", "\xc3\xa9.wav", true},
        {"", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files::sameNameWithoutCase(c.a, c.b), c.same) << c.a << " / " << c.b;
    }
}

// The table asks for "S_USER.INF" in a fresh folder for each row. The row with two variants needs
// a file system that tells case apart; elsewhere the second write would land in the first file and
// the search would find one entry.
TEST(NamesWithoutCase, TheExactSpellingComesFirstThenTheOneEntryMatchingWithoutCase) {
    struct Case {
        const char* what;
        std::vector<std::string> present;
        files::NameMatch match;
        std::string found;
    };
    const Case cases[] = {
        {"nothing", {"other.txt"}, files::NameMatch::None, ""},
        {"one variant", {"s_user.inf", "other.txt"}, files::NameMatch::One, "s_user.inf"},
        {"two variants", {"s_user.inf", "S_User.Inf"}, files::NameMatch::Several, ""},
        {"a longer name", {"S_USER.INF.bak"}, files::NameMatch::None, ""},
    };
    for (const Case& c : cases) {
        test::TempFolder dir;
        for (const std::string& name : c.present) {
            test::writeFile(dir.file(name), name);
        }
        const files::FoundName found = files::findWithoutCase(dir.file("S_USER.INF"));
        EXPECT_EQ(found.match, c.match) << c.what;
        // A path is expected just for a single match. With none or several the path must be empty,
        // so a caller cannot pick up one of two candidates by accident.
        EXPECT_EQ(found.path, c.found.empty() ? "" : dir.file(c.found)) << c.what;
    }
    // An exact entry wins over variants, and a name that is no entry of a folder finds none.
    test::TempFolder dir;
    // Each file holds different text, so the content read back shows which of the two entries was
    // opened.
    test::writeFile(dir.file("S_USER.INF"), "exact");
    test::writeFile(dir.file("s_user.inf"), "variant");
    std::string content;
    ASSERT_TRUE(files::readWholeFile(dir.file("S_USER.INF"), 100, content));
    EXPECT_EQ(content, "exact");
    for (const char* name : {".", "..", ""}) {
        EXPECT_EQ(files::findWithoutCase(dir.file(name)).match, files::NameMatch::None) << name;
    }
    // Here the folder part of the path is missing, which must give the same answer as a folder
    // without a match.
    EXPECT_EQ(files::findWithoutCase(dir.file("gone/S_USER.INF")).match, files::NameMatch::None);
}

TEST(NamesWithoutCase, TheSettingsFileIsFoundAndKeepsItsSpelling) {
    test::TempFolder dir;
    test::writeFile(dir.file("s_user.inf"), "[COMMON]\r\nMASUME=6\r\n");
    const std::string path = dir.file("S_USER.INF");
    // "10" is the default, so getting "6" proves that the value came from the file with the other
    // spelling.
    EXPECT_EQ(profile::readString(path, "COMMON", "MASUME", "10", 16), "6");
    ASSERT_TRUE(profile::writeString(path, "Taro", "SOUND", "1"));
    // One entry after the write shows that the new section went into the existing file. Had the
    // write used the spelling asked for, a second file would stand beside it and later lookups
    // would have two spellings to deal with.
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"s_user.inf"});
    EXPECT_EQ(test::readFile(dir.file("s_user.inf")),
              "[COMMON]\r\nMASUME=6\r\n[Taro]\r\nSOUND=1\r\n");
}

// The counterpart for an empty folder: with no variant to adopt, both the settings write and the
// slot file creation use the spelling they were given.
TEST(NamesWithoutCase, ANewFileGetsTheGamesSpelling) {
    test::TempFolder dir;
    ASSERT_TRUE(profile::writeString(dir.file("S_USER.INF"), "Taro", "SOUND", "1"));
    files::CreateResult slots = files::openOrCreate(dir.file("S_GAME.INF"), nullptr);
    ASSERT_TRUE(slots.file.isOpen());
    EXPECT_TRUE(slots.created);
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"S_GAME.INF", "S_USER.INF"}));
}

TEST(NamesWithoutCase, TheSlotFileOfAnotherSpellingIsOpenedNotMadeAgain) {
    test::TempFolder dir;
    test::writeFile(dir.file("s_game.inf"), std::string(28, '\0'));
    files::CreateResult slots = files::openOrCreate(dir.file("S_GAME.INF"), nullptr);
    ASSERT_TRUE(slots.file.isOpen());
    EXPECT_FALSE(slots.created);
    // The opened file reports the spelling found in the folder, not the one asked for. The check
    // after it depends on this, as it looks for the file under that path.
    EXPECT_EQ(slots.file.path(), dir.file("s_game.inf"));
    EXPECT_TRUE(slots.file.stillNamedByPath());
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"s_game.inf"});
}

TEST(NamesWithoutCase, AnExchangeFileOfAnotherSpellingIsReadAndRemoved) {
    test::TempFolder dir;
    nettest::Player writer(dir.path());
    // Writer and reader have separate sessions and share just the folder, so the text can reach
    // the reader through the file alone.
    nettest::Player reader(dir.path());
    Game g;
    RuleSet rules;
    rules.boardSize = 5;
    g.rules = rules;
    resetMatchState(g);
    writer.session.messageText = "hello";
    ASSERT_TRUE(writeMessageFile(writer.session, SENTE));
    // This rename throws if the writer did not use exactly "SENTE.mes", so it also checks the
    // spelling of a newly written exchange file.
    std::filesystem::rename(dir.file("SENTE.mes"), dir.file("sente.MES"));
    ASSERT_TRUE(readMessageFile(reader.session, SENTE));
    EXPECT_EQ(reader.session.messageText, "hello");
    EXPECT_TRUE(entries(dir.path()).empty());  // the reader deleted what it read
    EXPECT_TRUE(reader.notices.fileErrors.empty());
}

// Two entries that differ only in case: which one the other player's program sees cannot be
// known, so neither is used, and no third is made.
TEST(NamesWithoutCase, TwoSpellingsOfOneNameAreBothRefused) {
    test::TempFolder dir;
    test::writeFile(dir.file("s_user.inf"), "[COMMON]\r\nMASUME=6\r\n");
    test::writeFile(dir.file("S_User.inf"), "[COMMON]\r\nMASUME=7\r\n");
    const std::string path = dir.file("S_USER.INF");
    // Neither 6 nor 7 may come back; the default shows that both files were passed over.
    EXPECT_EQ(profile::readString(path, "COMMON", "MASUME", "10", 16), "10");
    EXPECT_FALSE(profile::writeString(path, "Taro", "SOUND", "1"));
    // A third spelling equals neither entry exactly, so the search without case decides and meets
    // two matches. Creating the file here would add a third entry.
    files::CreateResult slots = files::openOrCreate(dir.file("s_USER.inf"), nullptr);
    EXPECT_FALSE(slots.file.isOpen());
    EXPECT_EQ(slots.error, files::ERROR_SEVERAL_NAMES);
    EXPECT_FALSE(files::removeFile(path, nullptr));
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"S_User.inf", "s_user.inf"}));
}

// A variant that is a link is refused like a link under the exact name.
TEST(NamesWithoutCase, AVariantThatIsALinkIsRefused) {
    test::TempFolder dir;
    test::TempFolder outside;
    // The target is 28 bytes long, the size of a slot file, so its length gives no reason to
    // refuse it. Its 0xFF bytes would show a write made through the link.
    test::writeFile(outside.file("victim"), std::string(28, '\xff'));
    std::filesystem::create_symlink(outside.file("victim"), dir.file("s_game.inf"));
    files::CreateResult slots = files::openOrCreate(dir.file("S_GAME.INF"), nullptr);
    EXPECT_FALSE(slots.file.isOpen());
    EXPECT_EQ(test::readFile(outside.file("victim")), std::string(28, '\xff'));
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"s_game.inf"});
}

}  // namespace
}  // namespace vomakl::filetest
