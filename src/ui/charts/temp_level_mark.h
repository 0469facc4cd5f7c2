// The mark of a КН-04 level on the chart "Температура и Влажность": a dashed line
// across the chart at the level's height with its label at the left.
#pragma once

#include <QString>

#include <optional>

class QCPItemStraightLine;
class QCPItemText;

namespace vkt {

class ChartWidget;

class TempLevelMark {
public:
    explicit TempLevelMark(ChartWidget& chart);

    void Show(double heightMetres, const QString& label);
    void Clear();
    // The height shown (km, the chart's unit), none while hidden.
    std::optional<double> HeightKm() const { return heightKm_; }

private:
    ChartWidget& chart_;
    QCPItemStraightLine* line_;
    QCPItemText* label_;
    std::optional<double> heightKm_;
};

} // namespace vkt
