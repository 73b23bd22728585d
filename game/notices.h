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

}  // namespace vomakl
