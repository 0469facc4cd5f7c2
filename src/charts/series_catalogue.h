// The catalogue of the eleven charts and all their series: the design-time series,
// which exist as long as the catalogue, and the 33 run-time series, which exist
// between CreateChartSeries and FreeChartSeries. Series are found by their SeriesName
// (series_name.h), checked when the program is compiled; a name known only at run time
// (a CLI argument, an editor's list) goes through FindSeries or SeriesNamed. References
// to a series stay valid until FreeChartSeries (run-time series) or the end of the
// catalogue (design-time series).
#pragma once

#include "charts/chart_definition.h"
#include "charts/series.h"
#include "charts/series_name.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vkt {

class SeriesCatalogue {
public:
    // The charts and the design-time series, all empty; no run-time series yet.
    SeriesCatalogue();

    SeriesCatalogue(SeriesCatalogue&&) noexcept = default;
    SeriesCatalogue& operator=(SeriesCatalogue&&) noexcept = default;
    SeriesCatalogue(const SeriesCatalogue&) = delete;
    SeriesCatalogue& operator=(const SeriesCatalogue&) = delete;

    // The eleven charts in the order of ChartId.
    const std::vector<ChartDefinition>& Charts() const { return charts_; }
    const ChartDefinition& Chart(ChartId id) const;
    ChartDefinition& Chart(ChartId id);

    // Throws std::out_of_range for a run-time series not created.
    ChartSeries& Series(SeriesName name);
    const ChartSeries& Series(SeriesName name) const;
    // The same by a name known at run time; throws std::out_of_range for an unknown name.
    ChartSeries& SeriesNamed(std::string_view name);
    const ChartSeries& SeriesNamed(std::string_view name) const;
    // nullptr for an unknown name.
    ChartSeries* FindSeries(std::string_view name);
    const ChartSeries* FindSeries(std::string_view name) const;

    // The series of a chart in drawing order: its design-time series first, then its
    // run-time series in the order they were attached; a later one is drawn over an
    // earlier one.
    std::vector<ChartSeries*> SeriesOfChart(ChartId chart);
    std::vector<const ChartSeries*> SeriesOfChart(ChartId chart) const;

    // Every existing series: the design-time series, then the run-time series.
    std::vector<ChartSeries*> AllSeries();
    std::vector<const ChartSeries*> AllSeries() const;

    // Creates the 33 run-time series, empty, and attaches them to their charts. A second
    // call while they exist changes nothing.
    void CreateChartSeries();
    bool RunTimeSeriesCreated() const { return !runTime_.empty(); }
    // Empty every member of the primary or the secondary series set; looks and axes
    // are not touched.
    void ClearPrimarySeries();
    void ClearSecondarySeries();
    // Destroys the run-time series; the design-time series stay.
    void FreeChartSeries();

private:
    void ClearSet(SeriesSet set);

    std::vector<ChartDefinition> charts_;
    std::vector<std::unique_ptr<ChartSeries>> designTime_;
    std::vector<std::unique_ptr<ChartSeries>> runTime_;
};

} // namespace vkt
