// A flight file dropped onto the main window opens as the primary flight with the
// current file kind; only local files are taken.
#pragma once

#include <QObject>

class QWidget;

namespace vkt {

class PrimaryFlightOpener;
class Session;

class FlightDropTarget : public QObject {
    Q_OBJECT
public:
    FlightDropTarget(QWidget& window, const Session& session, PrimaryFlightOpener& opener);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    const Session& session_;
    PrimaryFlightOpener& opener_;
};

} // namespace vkt
