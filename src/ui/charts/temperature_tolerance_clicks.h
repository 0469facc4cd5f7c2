// The right click on the raw temperatures (rawTH of ChrtTemp, dTH of ChrtSigTemp): the
// tolerance bars
// and the tropopause mark of the click. The bars may fix the temperature axis; the next
// undo of the zoom, by the operator or by a load, makes it automatic again.
#pragma once

#include "charts/temperature_tolerance.h"

#include <QObject>

#include <cstdint>
#include <string>

namespace vkt {

class ChartInteraction;
class ChartInteractions;
class ChartSet;
class Session;

class TemperatureToleranceClicks : public QObject {
    Q_OBJECT
public:
    TemperatureToleranceClicks(Session& session, const ChartSet& charts,
                               const ChartInteractions& interactions, QObject* parent);

    // After every menu command: a load that undid the zoom releases the axis.
    void AfterCommand();

private:
    void PointClicked(const std::string& series, int index, ClickModifiers modifiers);
    void ReleaseTemperatureAxis();

    Session& session_;
    const ChartSet& charts_;
    ChartInteraction& temperature_;
    bool axisFixedByClick_ = false;
    std::uint64_t zoomResets_ = 0;
};

} // namespace vkt
