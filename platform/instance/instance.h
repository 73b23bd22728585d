#pragma once
// One player per login session: an exclusive lock on a file in the user's runtime folder,
// held for the life of the guard and dropped by the kernel however the process ends.
// Instances on other machines sharing the program folder are not affected.

#include <string>

namespace vomakl::instance {

// The lock file: "h_VOMAK_PrevInstance.lock" in runtimeDir (the value of $XDG_RUNTIME_DIR)
// when that is an absolute path, else "/tmp/h_VOMAK_PrevInstance-<uid>.lock".
std::string lockFilePath(const char* runtimeDir, unsigned uid);

class InstanceGuard {
  public:
    enum class State {
        Held,           // this is the one instance of the session
        OtherInstance,  // another instance of the session holds the guard
        Unavailable,    // no guard could be set up (the program starts anyway)
    };

    // Takes the guard of this session ($XDG_RUNTIME_DIR, else the temporary folder).
    static InstanceGuard acquire();
    // Takes the guard on the given lock file.
    static InstanceGuard acquireAt(const std::string& lockFile);

    InstanceGuard(InstanceGuard&& other) noexcept;
    InstanceGuard& operator=(InstanceGuard&& other) noexcept;
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;
    ~InstanceGuard();

    State state() const { return state_; }
    bool otherInstanceRuns() const { return state_ == State::OtherInstance; }

  private:
    InstanceGuard(int fd, State state) : fd_(fd), state_(state) {}
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace vomakl::instance
