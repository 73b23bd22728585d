#pragma once
// Test support: real child processes with pipes, and a lock held by a descriptor of the
// test process itself (locks conflict between descriptors of one process too).

#include <sys/types.h>
#include <optional>
#include <string>
#include <vector>

namespace vomakl::test {

class Child {
  public:
    // Starts program with args; env entries "NAME=value" replace or add to the environment,
    // "NAME" alone removes it.
    Child(const std::string& program, const std::vector<std::string>& args,
          const std::vector<std::string>& env = {});
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    // The next line the child wrote to its standard output; nullopt at its end.
    std::optional<std::string> readLine();
    void closeStdin();
    void kill(int signal);
    // The exit code, or 128 + the signal that ended the child.
    int wait();

  private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string pending_;
    bool waited_ = false;
    int status_ = 0;
};

class HeldLock {
  public:
    explicit HeldLock(const std::string& path);
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    ~HeldLock();
    bool held() const { return fd_ >= 0; }
    void release();

  private:
    int fd_ = -1;
};

// A fresh empty folder under the test temporary folder, removed by the destructor.
class TempFolder {
  public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);

}  // namespace vomakl::test
