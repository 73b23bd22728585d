/*
 * Sends a dialog's client widget a drag-enter event and, if that is accepted, a drop event, both
 * carrying the caller's text/uri-list unchanged, and reports which were accepted.
 */
#include "platform/ui/testing/drop_testing.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

#include "platform/ui/impl/window_host.h"

namespace vomakl::ui {

DropOutcome dropUriList(Dialog& d, std::string_view uriList, Point client) {
    DropOutcome out;
    detail::WindowHost* h = d.host();
    if (h == nullptr || h->client == nullptr) {
        return out;
    }
    QMimeData mime;
    mime.setData("text/uri-list",
                 QByteArray(uriList.data(), static_cast<qsizetype>(uriList.size())));
    const QPoint at(client.x, client.y);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::NoButton, Qt::NoModifier);
    // Starts out ignored, so entered becomes true only if the handling accepts it; the drop below
    // does the same.
    enter.ignore();
    QCoreApplication::sendEvent(h->client, &enter);
    out.entered = enter.isAccepted();
    if (!out.entered) {
        return out;
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::NoButton, Qt::NoModifier);
    drop.ignore();
    QCoreApplication::sendEvent(h->client, &drop);
    out.dropped = drop.isAccepted();
    return out;
}

}  // namespace vomakl::ui
