#pragma once
// The caution about a shared folder whose file locks never reach the other machine: the
// slot file's locks then keep two players apart on one machine only.

#include <optional>
#include <string>

#include "net/session.h"
#include "platform/mounts/mounts.h"

namespace vomakl {

// "この共有フォルダでは、ファイルのロックが相手のパソコンに伝わりません。\n..." (CP932).
const std::string& localLocksWarningText();

// Shows the caution once per session when mount (the program folder's mount) keeps its
// locks local; true when it did. With no mount given, the folder's own is looked up.
bool warnIfLocksStayLocal(NetSession& session, const std::optional<files::MountLocks>& mount);
bool warnIfLocksStayLocal(NetSession& session);

}  // namespace vomakl
