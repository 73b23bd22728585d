#pragma once
// A scratch folder for fuzz targets that read real files, made once per run.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "game/notices.h"
#include "net/session.h"

namespace vomakl::fuzz {

inline const std::string& scratchFolder() {
    static const std::string folder = [] {
        std::random_device rd;
        auto p = std::filesystem::temp_directory_path() /
                 ("vomakl-fuzz-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(p);
        return p.string();
    }();
    return folder;
}

inline void putFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    // A fresh file each time: truncating one with data makes some file systems flush it.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

[[noreturn]] inline void broken() {
    __builtin_trap();
}

}  // namespace vomakl::fuzz
