#include "net/exchange.h"

#include <string>

#include "platform/files/removal.h"
#include "platform/files/shared_file.h"
#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

namespace {

// The two players keep apart in time through the slot flags, but a writer may start its
// next file while the reader still holds the last one for a moment; such a collision is
// retried like the slot operations before it is reported.
constexpr int OPEN_ATTEMPTS = 100;
constexpr int QUICK_ATTEMPTS = 5;

files::LockedOpen openWithRetries(NetSession& session, const std::string& path,
                                  files::Access access, int attempts = OPEN_ATTEMPTS) {
    files::LockedOpen opened;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        opened = files::openLocked(path, access, &session.ops);
        if (opened.status != files::LockedStatus::Busy || attempts == 1) {
            break;  // a single try never pauses
        }
        if (attempt > QUICK_ATTEMPTS) {
            session.pause.pause();
        } else {
            session.pause.sleepMs(0);
        }
    }
    return opened;
}

WriteOutcome writeExchange(NetSession& session, int role, ExchangeKind kind,
                           const std::string& text, int attempts = OPEN_ATTEMPTS) {
    const std::string image = exchangeImage(kind, text);
    files::LockedOpen out = openWithRetries(session, session.path(exchangeFileName(role, kind)),
                                            files::Access::Write, attempts);
    if (out.status == files::LockedStatus::Busy && attempts == 1) {
        return WriteOutcome::Busy;  // the caller comes back later; nothing to report yet
    }
    // The whole fixed-size file in one write replaces the old content completely; it must
    // reach the disk or the server before the slot flag announces it.
    const bool ok = out.status == files::LockedStatus::Ok &&
                    out.file.writeAt(0, image.data(), image.size()) && out.file.sync();
    out.file.close();
    if (!ok) {
        session.notices.showFileError(exchangeWriteErrorText());
    }
    return ok ? WriteOutcome::Written : WriteOutcome::Failed;
}

// Reads the body of the role's file into body (zero-filled to the body size), from held
// when the file was opened and locked beforehand. With remove, a file read successfully is
// removed in a way that never removes a file the peer writes afterwards (removal.h of the
// files layer: while still held, where the file system allows that).
bool readExchange(NetSession& session, int role, ExchangeKind kind, bool remove,
                  std::string& body, files::SharedFile* held = nullptr) {
    body.assign(exchangeBodySize(kind), '\0');
    const std::string path = session.path(exchangeFileName(role, kind));
    files::LockedOpen in;
    if (held != nullptr && held->isOpen()) {
        in.file = std::move(*held);
        in.status = files::LockedStatus::Ok;
    } else {
        in = openWithRetries(session, path, files::Access::Read);
    }
    bool ok = false;
    if (in.status == files::LockedStatus::Ok) {
        char header[EXCHANGE_HEADER_SIZE];
        in.file.readSome(0, header, sizeof header);  // never examined
        ok = in.file.readSome(EXCHANGE_HEADER_SIZE, body.data(), body.size()) >= 0;
    }
    if (ok && remove) {
        files::removeHeldFile(in.file, session.pause.sleepFn());
    }
    in.file.close();
    if (!ok) {
        session.notices.showFileError(exchangeReadErrorText());
    }
    return ok;
}

}  // namespace

const std::string& exchangeReadErrorText() {
    return "データが読み出せません。"_sj;
}
const std::string& exchangeWriteErrorText() {
    return "データが書けません。\n共有の設定を確認して下さい。"_sj;
}

bool writeFleetFile(const Game& game, NetSession& session, int role) {
    return writeExchange(session, role, ExchangeKind::Fleet, fleetText(game)) ==
           WriteOutcome::Written;
}

bool writeVolleyFile(const Game& game, NetSession& session, int role) {
    return writeExchange(session, role, ExchangeKind::Volley, volleyText(game)) ==
           WriteOutcome::Written;
}

WriteOutcome tryWriteVolleyFile(const Game& game, NetSession& session, int role) {
    return writeExchange(session, role, ExchangeKind::Volley, volleyText(game), 1);
}

bool writeMessageFile(NetSession& session, int role) {
    return writeExchange(session, role, ExchangeKind::Message, session.messageText) ==
           WriteOutcome::Written;
}

bool readFleetFile(Game& game, NetSession& session, int role) {
    std::string body;
    if (!readExchange(session, role, ExchangeKind::Fleet, true, body)) {
        return false;
    }
    applyFleetBody(game, body);
    return true;
}

bool readVolleyFile(Game& game, NetSession& session, int role) {
    std::string body;
    if (!readExchange(session, role, ExchangeKind::Volley, false, body,
                      &session.peerVolleyFile)) {
        return false;
    }
    applyVolleyBody(game, body);
    return true;
}

files::SharedFile holdVolleyFile(NetSession& session, int role) {
    return openWithRetries(session, session.path(exchangeFileName(role, ExchangeKind::Volley)),
                           files::Access::Read)
        .file;
}

bool readMessageFile(NetSession& session, int role) {
    std::string body;
    if (!readExchange(session, role, ExchangeKind::Message, true, body)) {
        return false;
    }
    session.messageText = messageFromBody(body);
    return true;
}

}  // namespace vomakl
