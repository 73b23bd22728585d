/*
 * Shows a caution at most once per session when file locks stay local. The overload without a
 * mount looks one up and hands it on.
 */
#include "net/lock_warning.h"

#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

const std::string& localLocksWarningText() {
    return "この共有フォルダでは、ファイルのロックが相手のパソコンに伝わりません。\n"
           "２台でのネット対戦は正しく進まないことがあります。"_sj;
}

bool warnIfLocksStayLocal(NetSession& s, const std::optional<files::MountLocks>& mount) {
    if (s.localLocksWarned || !mount || !mount->local) {
        return false;
    }
    // Set before the notice, so a call made while it is showing finds the flag.
    s.localLocksWarned = true;
    s.notices.showCaution(localLocksWarningText());
    return true;
}

bool warnIfLocksStayLocal(NetSession& s) {
    if (s.localLocksWarned) {
        return false;
    }
    return warnIfLocksStayLocal(s, files::folderMountLocks(s.folder));
}

}  // namespace vomakl
