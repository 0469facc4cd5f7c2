// The page "Сравнение": the secondary flight against the primary, ΔT, ΔRH, Δ wind speed
// and Δ wind direction (secondary - primary) against height, every pair as a point and
// each 1 km layer's mean ± standard deviation as an error bar, with the table of the
// height and pressure layers beside it. Above the strips the page says what the
// differences are and names both flights, with a warning when they were launched on
// different days; the strips share one height range and their tick labels never run
// into each other.
#pragma once

#include "analysis/flight_comparison.h"

#include <QWidget>

#include <string>

class QCPTextElement;
class QCustomPlot;
class QTableWidget;

namespace vkt {

class ComparisonPage : public QWidget {
    Q_OBJECT
public:
    explicit ComparisonPage(QWidget* parent = nullptr);

    struct Flights {
        std::string primaryFileName;
        std::string secondaryFileName;
    };
    // comparison may be null (nothing shown); heights of the layers count from the
    // primary flight's first level, at firstLevelHeight (gpm).
    void ShowComparison(const FlightComparison* comparison, double firstLevelHeight,
                        const Flights& flights = {});
    // The lines above the strips, the warning last when there is one.
    QString CaptionText() const;

    QCustomPlot& Chart() const { return *chart_; }
    QTableWidget& Table() const { return *table_; }

private:
    void BuildChart();
    void FillTable(const FlightComparison* comparison);
    void ShowCaption(const FlightComparison* comparison, const Flights& flights);
    // One height range for the four strips.
    void ShareHeightRange();
    // Each strip's tick step, from its width and its labels' widths.
    void FitTicks();

    QCustomPlot* chart_ = nullptr;
    QCPTextElement* caption_ = nullptr;
    QCPTextElement* warning_ = nullptr;
    QTableWidget* table_ = nullptr;
};

} // namespace vkt
