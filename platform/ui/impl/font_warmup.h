#pragma once
// Reads the system's font configuration on a thread of its own while the toolkit starts.
// Reading it (dozens of configuration files and the font caches) is the longest single step
// before the first frame, and the toolkit's own start does not need it: the first text to
// be measured does. Once per process; later objects start nothing.

#include <thread>

namespace vomakl::ui::detail {

class FontConfigWarmup {
  public:
    FontConfigWarmup();
    ~FontConfigWarmup();
    FontConfigWarmup(const FontConfigWarmup&) = delete;
    FontConfigWarmup& operator=(const FontConfigWarmup&) = delete;

    // Returns once the configuration has been read, or at once if this object started
    // nothing. Called before the first font is asked for, so that the toolkit finds the
    // configuration ready rather than reading a second copy of it beside the thread.
    void wait();

  private:
    std::thread thread_;
};

}  // namespace vomakl::ui::detail
