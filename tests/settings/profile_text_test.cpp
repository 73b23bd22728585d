// The text form of the settings file: lookups, single-key changes, and names or values
// that must not be able to add lines or sections.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/profile/profile_text.h"
#include "platform/text/text.h"

namespace vomakl::profile {
namespace {

using namespace vomakl::literals;

// Drives the profile text functions on strings alone, so no settings file is touched. The lookup
// and change tests are tables whose rows carry a label that is printed on failure. Each changed
// text is compared whole and then read back with findValue, which makes writer and reader agree on
// which line belongs to a key. The injection test appends awkward names and values to a small file
// and counts its sections with headers(), separately from the reader under test. The last test
// pins the stored forms that make those results possible.
struct LookupCase {
    const char* what;
    std::string content;
    std::string section;
    std::string key;
    std::optional<std::string> expected;
};

TEST(ProfileLookup, FindsValuesAsPrivateProfileFilesDo) {
    const std::string zoro = "ゾロ"_sj;  // its first character's trail byte is "]"
    const std::string ruu = "ルー"_sj;   // its second character's trail byte is "["
    // Followed by the "]" of its header, the lone lead byte could be taken for the first half of a
    // character that swallows the bracket. The row using it expects the section to be found all
    // the same.
    const std::string cut = "ABCDEFGHIJK" + "か"_sj.substr(0, 1);  // ends in a lone lead byte
    // An expected "" means the key is there with nothing after "=", while nullopt means no such
    // key in that section. In the last row 0x61 and 0x41 would be "a" and "A" on their own, but
    // after the lead byte 0x8A they are halves of two different characters, so ignoring case must
    // not make them match.
    const std::vector<LookupCase> cases = {
        {"CRLF lines", "[Taro]\r\nSOUND=1\r\n", "Taro", "SOUND", "1"},
        {"LF lines", "[Taro]\nSOUND=1\n", "Taro", "SOUND", "1"},
        {"no final line break", "[Taro]\nSOUND=1", "Taro", "SOUND", "1"},
        {"names without regard to case", "[taro]\nsound=1\n", "TARO", "Sound", "1"},
        {"blanks around names and value", "  [ Taro ]  \n  SOUND =  1 2  \r\n", " Taro", "SOUND",
         "1 2"},
        {"empty value", "[Taro]\nSOUND=\n", "Taro", "SOUND", ""},
        {"other section only", "[Hanako]\nSOUND=1\n", "Taro", "SOUND", std::nullopt},
        {"key before any section", "SOUND=1\n[Taro]\n", "Taro", "SOUND", std::nullopt},
        {"key of a later section", "[Taro]\n[Hanako]\nSOUND=1\n", "Taro", "SOUND", std::nullopt},
        {"first of two keys", "[Taro]\nSOUND=1\nSOUND=0\n", "Taro", "SOUND", "1"},
        {"repeated section searched on", "[Taro]\nA=1\n[B]\n[taro]\nSOUND=7\n", "Taro", "SOUND",
         "7"},
        {"empty section name", "[]\nSOUND=1\n[Taro]\nSOUND=0\n", "", "SOUND", "1"},
        {"value holding = and [", "[T]\nMES00=a=b [c]\n", "T", "MES00", "a=b [c]"},
        {"line without =", "[T]\nSOUND\nSPEED=3\n", "T", "SOUND", std::nullopt},
        {"section without ]", "[Taro\nSOUND=1\n", "Taro", "SOUND", "1"},
        {"double-byte name with ] byte", "[" + zoro + "]\r\nSOUND=1\r\n", zoro, "SOUND", "1"},
        {"double-byte name with [ byte", "[" + ruu + "]\r\nSOUND=1\r\n", ruu, "SOUND", "1"},
        {"name cut after a lead byte", "[" + cut + "]\r\nSOUND=1\r\n", cut, "SOUND", "1"},
        {"trail bytes are not folded", std::string("[\x8A\x61]\nSOUND=1\n"), "\x8A\x41", "SOUND",
         std::nullopt},
    };
    for (const LookupCase& c : cases) {
        // The found view is copied into a string so that both sides have the same type, and a
        // missing key stays distinct from an empty value.
        const std::optional<std::string_view> found = findValue(c.content, c.section, c.key);
        EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, c.expected) << c.what;
    }
}

// The value is both what is written and what must be read back unchanged, so a row cannot use one
// that storing alters, such as a value with a line break in it.
struct ChangeCase {
    const char* what;
    std::string before;
    std::string section;
    std::string key;
    std::string value;
    std::string after;
};

TEST(ProfileChange, ChangesOneKeyAndKeepsEverythingElse) {
    // A line that setValue writes ends in CRLF even in an LF file, and the untouched lines keep
    // their own endings. A last line without a break first gets one, so "[A]\nX=1" becomes
    // "[A]\nX=1\r\n" before the new section.
    const std::vector<ChangeCase> cases = {
        {"new file", "", "Taro", "SOUND", "1", "[Taro]\r\nSOUND=1\r\n"},
        {"replaces the value", "[Taro]\r\nSOUND=0\r\nSPEED=5\r\n", "taro", "SOUND", "1",
         "[Taro]\r\nSOUND=1\r\nSPEED=5\r\n"},
        {"adds a key at the end of the section, before blank lines",
         "[Taro]\r\nSOUND=0\r\n\r\n[COMMON]\r\nMASUME=10\r\n", "Taro", "SPEED", "3",
         "[Taro]\r\nSOUND=0\r\nSPEED=3\r\n\r\n[COMMON]\r\nMASUME=10\r\n"},
        {"adds a section at the end", "[COMMON]\nMASUME=10\n", "Taro", "SOUND", "1",
         "[COMMON]\nMASUME=10\n[Taro]\r\nSOUND=1\r\n"},
        {"other lines keep LF and odd content", "; note\n[COMMON]\nweird line\nNKAN=1,1,2\n",
         "COMMON", "NKAN", "2,1,3", "; note\n[COMMON]\nweird line\nNKAN=2,1,3\r\n"},
        {"section ending the file without a break", "[Taro]\nSOUND=0", "Taro", "SPEED", "2",
         "[Taro]\nSOUND=0\r\nSPEED=2\r\n"},
        {"file ending without a break", "[A]\nX=1", "B", "Y", "2", "[A]\nX=1\r\n[B]\r\nY=2\r\n"},
        {"header alone", "[Taro]", "Taro", "SOUND", "1", "[Taro]\r\nSOUND=1\r\n"},
        {"the line the reader reads is the one replaced", "[T]\nA=1\n[U]\n[T]\nK=old\n", "T", "K",
         "new", "[T]\nA=1\n[U]\n[T]\nK=new\r\n"},
        {"new keys go into the first of repeated sections", "[T]\nA=1\n[U]\n[T]\nB=2\n", "T", "C",
         "3", "[T]\nA=1\nC=3\r\n[U]\n[T]\nB=2\n"},
        {"empty section name", "", "", "SOUND", "1", "[]\r\nSOUND=1\r\n"},
    };
    for (const ChangeCase& c : cases) {
        const std::string after = setValue(c.before, c.section, c.key, c.value);
        EXPECT_EQ(after, c.after) << c.what;
        EXPECT_EQ(findValue(after, c.section, c.key), std::optional<std::string_view>(c.value))
            << c.what;
    }
}

// Counts the header lines of a file, the way the reader recognises them.
int headers(const std::string& content) {
    int n = 0;
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::size_t lf = content.find('\n', pos);
        // A last line without a line feed ends at the end of the content, so it is still counted,
        // and the step to lf + 1 then ends the loop.
        lf = lf == std::string::npos ? content.size() : lf;
        // The search may run past this line. On an empty line it stops at the line feed itself,
        // and with nothing left it gives npos; neither is below lf, so content[first] is read only
        // inside the line.
        std::size_t first = content.find_first_not_of(" \t\r", pos);
        if (first < lf && content[first] == '[') {
            ++n;
        }
        pos = lf + 1;
    }
    return n;
}

TEST(ProfileChange, NoNameOrValueAddsLinesOrSections) {
    const std::string file = "[COMMON]\r\nMASUME=10\r\nKAISEN=21\r\n";
    struct Injection {
        const char* what;
        std::string section;
        std::string value;
    };
    // The NUL row passes its length, 8, because a string built from the bare literal would stop at
    // the NUL and name the real COMMON section.
    const std::vector<Injection> cases = {
        {"CRLF in the name", "x]\r\n[COMMON]\r\nMASUME=5\r\n[y", "1"},
        {"LF in the name", "\n[COMMON]\nMASUME=5", "1"},
        {"] in the name", "COMMON]x", "1"},
        {"NUL in the name", std::string("COMMON\0x", 8), "1"},
        {"CRLF in the value", "Taro", "1\r\n[COMMON]\r\nMASUME=5"},
        {"LF in the value", "Taro", "1\nMASUME=5"},
        {"CR in the value", "Taro", "1\rMASUME=5"},
    };
    for (const Injection& c : cases) {
        std::string after = setValue(file, c.section, "MASUME", c.value);
        // The new section belongs at the end, so the old file must survive byte for byte as the
        // start of the new one.
        EXPECT_EQ(after.substr(0, file.size()), file) << c.what;
        // Two headers are right: [COMMON] and the one section just added.
        EXPECT_EQ(headers(after), 2) << c.what;
        EXPECT_EQ(findValue(after, "COMMON", "MASUME"), "10") << c.what;
        // The same name finds its own section again, which holds only the one key.
        EXPECT_EQ(findValue(after, c.section, "MASUME"), storedValue(c.value)) << c.what;
        // A second write must land in the section made by the first. If the raw name did not match
        // its stored form, each write would add another section and the count would be 3.
        EXPECT_EQ(headers(setValue(after, c.section, "MASUME", "2")), 2) << c.what;
    }
}

TEST(ProfileChange, StoredFormsOfNamesAndKeys) {
    const std::string zoro = "ゾロ"_sj;
    EXPECT_EQ(storedSectionName("  Taro  "), "Taro");
    // The bracket, the CR and the LF are each replaced by one underscore, hence two in a row
    // before "c".
    EXPECT_EQ(storedSectionName("a]b\r\nc"), "a_b__c");
    EXPECT_EQ(storedSectionName(zoro), zoro);  // a "]" trail byte stays
    EXPECT_EQ(storedValue("a\r\nb"), "a  b");
    // A key with "=" would be split too early, one starting with "[" would read as a header, and a
    // line break would cut it in two.
    for (const char* bad : {"", "  ", "A=B", "[A", "A\nB", "A\rB"}) {
        EXPECT_FALSE(isValidKey(bad)) << bad;
    }
    for (const char* good : {"SOUND", "MES09", " RWIN "}) {
        EXPECT_TRUE(isValidKey(good)) << good;
    }
    EXPECT_FALSE(isValidKey(std::string("A\0B", 3)));
}

}  // namespace
}  // namespace vomakl::profile
