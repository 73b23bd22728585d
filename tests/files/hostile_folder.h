#pragma once
// A game folder prepared by someone else: links to a folder outside it, FIFOs and other
// things under the game's own names. Plus a watchdog, so that an open that blocks fails
// the test instead of hanging it.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "tests/support/child_process.h"

namespace vomakl::filetest {

enum class Plant { Symlink, DanglingSymlink, Fifo, Folder, HardLink };

inline const char* plantName(Plant p) {
    switch (p) {
        case Plant::Symlink:
            return "symlink";
        case Plant::DanglingSymlink:
            return "dangling symlink";
        case Plant::Fifo:
            return "FIFO";
        case Plant::Folder:
            return "folder";
        case Plant::HardLink:
            break;
    }
    return "hard link";
}

// The game's folder and, beside it, a folder of another account's files that the links
// point into. The outside files start with bytes that read as -1, so a slot reader that
// followed a link would see "nobody there" and write.
class HostileFolder {
  public:
    HostileFolder() {
        std::filesystem::create_directory(outside());
        std::filesystem::create_directory(game());
        test::writeFile(outside() + "/victim", std::string(600, '\xff'));
    }
    std::string game() const { return root_.file("game"); }
    std::string outside() const { return root_.file("outside"); }
    std::string file(const std::string& name) const { return game() + "/" + name; }

    void plant(const std::string& name, Plant p) const {
        const std::string at = file(name);
        switch (p) {
            case Plant::Symlink:
                std::filesystem::create_symlink(outside() + "/victim", at);
                break;
            case Plant::DanglingSymlink:
                std::filesystem::create_symlink(outside() + "/" + name, at);
                break;
            case Plant::Fifo:
                ::mkfifo(at.c_str(), 0666);
                break;
            case Plant::Folder:
                std::filesystem::create_directory(at);
                break;
            case Plant::HardLink:
                std::filesystem::create_hard_link(outside() + "/victim", at);
                break;
        }
    }

    // Names and contents of everything outside.
    std::map<std::string, std::string> outsideSnapshot() const {
        std::map<std::string, std::string> snap;
        for (const auto& e : std::filesystem::directory_iterator(outside())) {
            snap[e.path().filename().string()] = test::readFile(e.path().string());
        }
        return snap;
    }

    // The game folder's entries with their kinds, to show nothing was replaced.
    std::map<std::string, std::string> gameSnapshot() const {
        std::map<std::string, std::string> snap;
        for (const auto& e : std::filesystem::directory_iterator(game())) {
            const auto s = std::filesystem::symlink_status(e.path());
            snap[e.path().filename().string()] = std::to_string(static_cast<int>(s.type()));
        }
        return snap;
    }

  private:
    test::TempFolder root_;
};

// Ends the test process when the guarded block has not finished in time: a hang becomes a
// failure with a message.
class Watchdog {
  public:
    explicit Watchdog(std::string what, std::chrono::seconds limit = std::chrono::seconds(20))
        : what_(std::move(what)), thread_([this, limit] {
              std::unique_lock lock(m_);
              if (!cv_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fprintf(stderr, "hung: %s\n", what_.c_str());
                  std::_Exit(124);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_);
            done_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    std::string what_;
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace vomakl::filetest
