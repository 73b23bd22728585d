#pragma once
// Notices that keep every report, for the tests to read.

#include <string>
#include <string_view>
#include <vector>

#include "game/notices.h"

namespace vomakl {

class RecordingNotices : public Notices {
  public:
    void showCaution(std::string_view cp932) override { cautions.emplace_back(cp932); }
    void showFileError(std::string_view cp932) override { fileErrors.emplace_back(cp932); }
    std::vector<std::string> cautions;
    std::vector<std::string> fileErrors;
};

}  // namespace vomakl
