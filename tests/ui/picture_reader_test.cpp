// The game's embedded pictures through the layer's own reader, against the toolkit's image
// readers; and a window as the game's main window is made (menu bar, icon, pointer,
// pictures) never looks into the toolkit's image format plugins.

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "tests/ui/support.h"

namespace vomakl::ui {
namespace {

class PictureReaderTest : public testsupport::UiTest {};

// Empty when both are the same picture, else where they differ.
std::string difference(const Bitmap& a, const Bitmap& b) {
    if (a.isNull() || b.isNull()) {
        return a.isNull() == b.isNull() ? "" : "one of them is missing";
    }
    if (a.isMonochrome() != b.isMonochrome()) {
        return "monochrome on one side only";
    }
    if (a.width() != b.width() || a.height() != b.height()) {
        return "sizes differ";
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return "first differs at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return "";
}

TEST_F(PictureReaderTest, EveryEmbeddedPictureReadsAsTheToolkitReadsIt) {
    const std::vector<std::string> names = embeddedPictureNames();
    const std::set<std::string> embedded(names.begin(), names.end());
    for (const char* used : {"LKOMA", "MKOMA", "title", "kedori", "VOMAKICON", "Vomakcur"}) {
        EXPECT_EQ(embedded.count(used), 1u) << used << " is not embedded";
    }
    for (const std::string& name : names) {
        const ToolkitPicture toolkit = toolkitPicture(name);
        ASSERT_FALSE(toolkit.read.isNull()) << name;
        EXPECT_EQ(difference(Bitmap::load(name), toolkit.read), "") << name << " as a bitmap";
        EXPECT_EQ(difference(toolkit.handedOver, toolkit.read), "")
            << name << " as handed to the toolkit";
        EXPECT_TRUE(toolkit.sameArgb) << name << " as handed to the toolkit, alpha and all";
    }
}

// Names of the image format plugins mapped into this process.
std::set<std::string> imagePlugins() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> found;
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("/imageformats/") != std::string::npos) {
            found.insert(line.substr(line.find('/')));
        }
    }
    return found;
}

// A plugin folder of this test's own, put first where the toolkit looks, with a file where
// image plugins go; and whether anything opened or read that folder or the file since.
class PluginFolderWatch {
  public:
    PluginFolderWatch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vomakl-plugins.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        root_ = pattern;
        const std::filesystem::path images = root_ / "imageformats";
        std::filesystem::create_directory(images);
        std::ofstream(images / "libvomaklprobe.so") << "not a plugin\n";
        search_ = std::make_unique<PluginSearchFolder>(root_.string());
        // Watched once the toolkit has taken the folder in: adding it may look through it.
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0 && inotify_add_watch(fd_, images.c_str(), IN_OPEN | IN_ACCESS) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~PluginFolderWatch() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        search_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    bool watching() const { return fd_ >= 0; }
    bool touched() const {
        alignas(inotify_event) char events[4096];
        return ::read(fd_, events, sizeof events) > 0;
    }

  private:
    std::filesystem::path root_;
    std::unique_ptr<PluginSearchFolder> search_;
    int fd_ = -1;
};

constexpr MenuEntry MENU[] = {popup("ファイル"), item(115, "終了"), endPopup()};

class Plain : public Window {
  public:
    using Window::Window;
};

// The toolkit reads the plugins' descriptions once a process, at its first image read, even
// for a format it reads itself; under ctest this test has its process to itself.
TEST_F(PictureReaderTest, AMainWindowWithItsPicturesNeverLooksIntoTheImagePlugins) {
    if (!imagePlugins().empty()) {
        GTEST_SKIP() << "an earlier test of this process read a picture through the toolkit";
    }
    const PluginFolderWatch watch;
    ASSERT_TRUE(watch.watching());
    Plain w(app());
    ASSERT_TRUE(w.create({WindowKind::Main, false, WHITE, MENU}, "VomakL", 0, 0, 400, 300));
    w.setIcon("VOMAKICON");
    w.setPointer(PointerShape{"Vomakcur", 15, 15});
    const Bitmap sheet = Bitmap::load("LKOMA");
    const Bitmap title = Bitmap::load("title");
    ASSERT_FALSE(sheet.isNull());
    ASSERT_FALSE(title.isNull());
    w.show();
    w.updateNow();
    EXPECT_FALSE(watch.touched());
    EXPECT_EQ(imagePlugins(), std::set<std::string>{});
    w.destroy();
}

}  // namespace
}  // namespace vomakl::ui
