/*
 * Turns a file dropped on the main window into an opened flight. An event filter on the window
 * intercepts drag-enter and drop; both ask DroppedFlight for a path, and a drop hands that path to
 * the opener.
 */
#include "ui/app/flight_drop.h"

#include "commands/session.h"
#include "ui/app/primary_flight_opener.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <filesystem>
#include <optional>

namespace vkt {
namespace {

std::optional<std::filesystem::path> DroppedFlight(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return std::nullopt;
    // The first local file wins: for a web link followed by two files, the first of the two is
    // opened and the other ignored.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return std::filesystem::path(url.toLocalFile().toStdString());
    return std::nullopt;
}

} // namespace

FlightDropTarget::FlightDropTarget(QWidget& window, const Session& session,
                                   PrimaryFlightOpener& opener)
    : QObject(&window), window_(window), session_(session), opener_(opener) {
    window_.setAcceptDrops(true);
    window_.installEventFilter(this);
}

bool FlightDropTarget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_)
        return false;
    if (event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (DroppedFlight(drag->mimeData()))
            drag->acceptProposedAction();
        // Returning true keeps the event from the window's own handlers even when nothing was
        // accepted.
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (const auto flight = DroppedFlight(drop->mimeData())) {
            drop->acceptProposedAction();
            opener_.OpenPrimary(*flight, session_.FileKind());
        }
        return true;
    }
    return false;
}

} // namespace vkt
