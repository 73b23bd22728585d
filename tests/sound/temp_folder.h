#pragma once
// A fresh program folder for one test, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace vomakl::testing_fakes {

class TempFolder {
  public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("vomakl-") + info->test_suite_name() + "-" + info->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        // A suffix of its own, so that two runs of the suite on one machine never share it.
        std::random_device rd;
        do {
            path_ = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(rd()));
        } while (!std::filesystem::create_directory(path_));
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

    void copyIn(const std::filesystem::path& from, const std::string& as) const {
        std::filesystem::copy_file(from, path_ / as,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void write(const std::string& as, const std::string& bytes) const {
        std::ofstream(path_ / as, std::ios::binary) << bytes;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace vomakl::testing_fakes
