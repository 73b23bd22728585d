#pragma once
// The two shared message boxes of the game, as a seam: the plain code reports through it,
// the main window shows the boxes, tests record what was reported.

#include <string>
#include <string_view>
#include <vector>

namespace vomakl {

class Notices {
  public:
    virtual ~Notices() = default;
    // The caution box: caption "VomakL：注意", information icon, OK. Text in CP932.
    virtual void showCaution(std::string_view cp932) = 0;
    // The file box: caption "ファイル処理", no icon, OK. Text in CP932.
    virtual void showFileError(std::string_view cp932) = 0;
};

// Keeps every report, for tests and for headless players such as the robot.
class RecordingNotices : public Notices {
  public:
    void showCaution(std::string_view cp932) override { cautions.emplace_back(cp932); }
    void showFileError(std::string_view cp932) override { fileErrors.emplace_back(cp932); }
    std::vector<std::string> cautions;
    std::vector<std::string> fileErrors;
};

}  // namespace vomakl
