#pragma once
// A file descriptor of this program's own, closed on every way out.

namespace vomakl::files {

class Fd {
  public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept;
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd();

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded: it may report a late write error,
    // as NFS does. Nothing open counts as closed well.
    bool close();

  private:
    int fd_ = -1;
};

}  // namespace vomakl::files
