// What start-up asks of the folders: whether one can be used, making the player's own
// folder, and where the XDG data home is.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/paths/paths.h"
#include "tests/support/child_process.h"

namespace vomakl {
namespace {

using paths::FolderUse;

TEST(Folders, UseOfAFolderAFileAndNothing) {
    test::TempFolder t;
    test::writeFile(t.file("file"), "x");
    ASSERT_EQ(::symlink(t.path().c_str(), t.file("link").c_str()), 0);
    EXPECT_EQ(paths::folderUse(t.path()), FolderUse::USABLE);
    EXPECT_EQ(paths::folderUse(t.file("link")), FolderUse::USABLE);  // a share behind a link
    EXPECT_EQ(paths::folderUse(t.file("file")), FolderUse::MISSING);
    EXPECT_EQ(paths::folderUse(t.file("none")), FolderUse::MISSING);
    EXPECT_EQ(paths::folderUse(""), FolderUse::MISSING);
    EXPECT_TRUE(paths::isFile(t.file("file")));
    EXPECT_FALSE(paths::isFile(t.path()));
    // The permission bits bind everyone but the superuser, who writes anywhere on a
    // writable mount.
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(t.path().c_str(), 0500), 0);
        EXPECT_EQ(paths::folderUse(t.path()), FolderUse::NOT_WRITABLE);
        ASSERT_EQ(::chmod(t.path().c_str(), 0700), 0);
    }
}

TEST(Folders, MakingAFolderMakesItsParentsForTheUserAlone) {
    test::TempFolder t;
    const std::string deep = t.file("home/.local/share/vomakl");
    ASSERT_TRUE(paths::makeFolders(deep + "/"));
    EXPECT_EQ(paths::folderUse(deep), FolderUse::USABLE);
    struct stat st {};
    ASSERT_EQ(::stat(deep.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(t.file("home").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(paths::makeFolders(deep));  // already there
    // A file where a folder should be.
    test::writeFile(t.file("plain"), "x");
    EXPECT_FALSE(paths::makeFolders(t.file("plain")));
    EXPECT_FALSE(paths::makeFolders(t.file("plain/vomakl")));
}

// Sets an environment variable for one scope.
class Env {
  public:
    Env(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~Env() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Folders, TheDataHomeFromTheEnvironment) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    } cases[] = {
        {"/data", "/home/aoi", "/data"},
        {nullptr, "/home/aoi", "/home/aoi/.local/share"},
        {"", "/home/aoi", "/home/aoi/.local/share"},
        {"relative/data", "/home/aoi", "/home/aoi/.local/share"},  // ignored, as XDG says
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const Case& c : cases) {
        Env xdg("XDG_DATA_HOME", c.xdg);
        Env home("HOME", c.home);
        EXPECT_EQ(paths::dataHome(), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
}  // namespace vomakl
