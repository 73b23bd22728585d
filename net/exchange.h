#pragma once
// The six exchange-file operations. Each takes the role whose file is meant (a writer passes
// ownRole, a reader peerRole), reports its own failures through the file box, and returns
// whether it succeeded (the game goes on either way).

#include "game/state.h"
#include "net/exchange_format.h"
#include "net/session.h"

namespace vomakl {

// The file box texts (CP932).
const std::string& exchangeReadErrorText();  // "データが読み出せません。"
const std::string&
exchangeWriteErrorText();  // "データが書けません。\n共有の設定を確認して下さい。"

bool writeFleetFile(const Game& game, NetSession& session, int role);
bool readFleetFile(Game& game, NetSession& session, int role);  // deletes the file after
bool writeVolleyFile(const Game& game, NetSession& session, int role);
// The file stays. It is read from session.peerVolleyFile when that is open (and then let
// go), else opened as the other readers open theirs.
bool readVolleyFile(Game& game, NetSession& session, int role);
// The role's volley file opened for reading and locked, with the readers' retries: held,
// it cannot be rewritten until it is let go. Not open when it cannot be had; nothing is
// reported.
files::SharedFile holdVolleyFile(NetSession& session, int role);

enum class WriteOutcome { Written, Busy, Failed };
// As writeVolleyFile, but one try at the file's lock: Busy (nothing written, nothing
// reported) while the reader still has the file open.
WriteOutcome tryWriteVolleyFile(const Game& game, NetSession& session, int role);
// The session's messageText, from and into the role's message file.
bool writeMessageFile(NetSession& session, int role);
bool readMessageFile(NetSession& session, int role);  // deletes the file after

}  // namespace vomakl
