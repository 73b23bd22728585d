// The caution about a folder whose locks stay on this machine: once per run, and only then.

#include <gtest/gtest.h>

#include "net/lock_warning.h"
#include "platform/text/text.h"
#include "support.h"

using namespace vomakl;
using namespace vomakl::literals;

namespace {

// Passes no mount, a remote one and a local one to the same session in turn. The harmless calls
// come first, which shows that they do not use up the single caution.
TEST(LocalLocksWarning, ShownOnceAndOnlyForLocalLocks) {
    nettest::TempFolder dir;
    nettest::Player p(dir.str());
    files::MountLocks remote{"/srv/nfs", "nfs4", false, ""};
    files::MountLocks local{"/mnt/smb", "cifs", true, "nobrl"};
    EXPECT_FALSE(warnIfLocksStayLocal(p.session, std::nullopt));
    EXPECT_FALSE(warnIfLocksStayLocal(p.session, remote));
    EXPECT_TRUE(p.notices.cautions.empty());
    EXPECT_TRUE(warnIfLocksStayLocal(p.session, local));
    // The same mount again returns false, and the count below stays at one: the result tells
    // whether this call showed the caution.
    EXPECT_FALSE(warnIfLocksStayLocal(p.session, local));
    ASSERT_EQ(p.notices.cautions.size(), 1u);
    EXPECT_EQ(p.notices.cautions[0],
              "この共有フォルダでは、ファイルのロックが相手のパソコンに伝わりません。\n"
              "２台でのネット対戦は正しく進まないことがあります。"_sj);
    EXPECT_TRUE(p.notices.fileErrors.empty());
}

}  // namespace
