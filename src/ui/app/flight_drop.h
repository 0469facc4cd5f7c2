// A flight file dropped onto the main window opens as the primary flight with the
// current file kind; only local files are taken.
#pragma once

#include <QObject>

namespace vkt {

class MainWindow;
class PrimaryFlightOpener;

class FlightDropTarget : public QObject {
    Q_OBJECT
public:
    FlightDropTarget(MainWindow& window, PrimaryFlightOpener& opener);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow& window_;
    PrimaryFlightOpener& opener_;
};

} // namespace vkt
