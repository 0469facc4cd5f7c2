// The page "Сравнение": the secondary flight against the primary, ΔT, ΔRH, Δ wind speed
// and Δ wind direction (secondary - primary) against height, every pair as a point and
// each 1 km layer's mean ± standard deviation as an error bar, with the table of the
// height and pressure layers beside it.
#pragma once

#include "analysis/flight_comparison.h"

#include <QWidget>

class QCustomPlot;
class QTableWidget;

namespace vkt {

class ComparisonPage : public QWidget {
    Q_OBJECT
public:
    explicit ComparisonPage(QWidget* parent = nullptr);

    // comparison may be null (nothing shown); heights of the layers count from the
    // primary flight's first level, at firstLevelHeight (gpm).
    void ShowComparison(const FlightComparison* comparison, double firstLevelHeight);

    QCustomPlot& Chart() const { return *chart_; }
    QTableWidget& Table() const { return *table_; }

private:
    void BuildChart();
    void FillTable(const FlightComparison* comparison);

    QCustomPlot* chart_ = nullptr;
    QTableWidget* table_ = nullptr;
};

} // namespace vkt
