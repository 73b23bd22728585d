#pragma once
// Test support: this process's files behave as on an SMB share, where a file that is open
// cannot be removed or renamed (the server refuses with EBUSY while any descriptor holds
// it, ours included), and a file that another program holds open without sharing cannot be
// opened. A program linked with share_semantics.cpp gets its own open, unlink, rename and
// their other forms; they act as the system's until a ShareSemantics is alive.

#include <functional>
#include <string>

namespace vomakl::test {

class ShareSemantics {
  public:
    ShareSemantics();
    ~ShareSemantics();
    ShareSemantics(const ShareSemantics&) = delete;
    ShareSemantics& operator=(const ShareSemantics&) = delete;

    // Runs before every removal or rename ("unlink" or "rename", and the path it removes or
    // moves), so that a test can act as the peer at that very moment. Not called again for
    // what it does itself.
    std::function<void(const std::string& op, const std::string& path)> before;

    // Whether the other player's program holds the file at path open without sharing just
    // now: opening it then fails with EBUSY.
    std::function<bool(const std::string& path)> heldElsewhere;

    // Removals and renames refused so far because the file was open.
    int refusals = 0;
};

}  // namespace vomakl::test
