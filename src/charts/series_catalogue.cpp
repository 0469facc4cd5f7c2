#include "charts/series_catalogue.h"

#include "charts/chart_layout.h"
#include "charts/series_layout.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace vkt {

namespace {

// The definitions come in the order of SeriesNames from the first index on; a series
// is then found by its name's index.
void CreateSeries(std::vector<std::unique_ptr<ChartSeries>>& into,
                  std::vector<SeriesDefinition> definitions, SeriesOrigin origin,
                  std::size_t firstIndex) {
    into.reserve(definitions.size());
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        SeriesDefinition& d = definitions[i];
        if (d.name.Index() != firstIndex + i)
            throw std::logic_error("Series " + std::string(d.name.Text()) + " out of order");
        into.push_back(std::make_unique<ChartSeries>(std::string(d.name.Text()), std::move(d.title),
                                                     d.set, origin, d.look));
    }
}

template <class Pointer, class Owners, class Keep>
void Collect(std::vector<Pointer>& out, const Owners& owners, Keep keep) {
    for (const auto& s : owners)
        if (keep(*s))
            out.push_back(s.get());
}

} // namespace

SeriesCatalogue::SeriesCatalogue() : charts_(MainWindowCharts()) {
    CreateSeries(designTime_, DesignTimeSeries(), SeriesOrigin::DesignTime, 0);
}

const ChartDefinition& SeriesCatalogue::Chart(ChartId id) const {
    return charts_.at(static_cast<std::size_t>(id));
}

ChartDefinition& SeriesCatalogue::Chart(ChartId id) {
    return charts_.at(static_cast<std::size_t>(id));
}

const ChartSeries* SeriesCatalogue::FindSeries(std::string_view name) const {
    for (const auto* owners : {&designTime_, &runTime_})
        for (const auto& s : *owners)
            if (s->Name() == name)
                return s.get();
    return nullptr;
}

ChartSeries* SeriesCatalogue::FindSeries(std::string_view name) {
    return const_cast<ChartSeries*>(std::as_const(*this).FindSeries(name));
}

const ChartSeries& SeriesCatalogue::Series(SeriesName name) const {
    if (name.IsDesignTime())
        return *designTime_[name.Index()];
    const std::size_t runTimeIndex = name.Index() - DesignTimeSeriesCount;
    if (runTimeIndex >= runTime_.size())
        throw std::out_of_range("No chart series named " + std::string(name.Text()));
    return *runTime_[runTimeIndex];
}

ChartSeries& SeriesCatalogue::Series(SeriesName name) {
    return const_cast<ChartSeries&>(std::as_const(*this).Series(name));
}

const ChartSeries& SeriesCatalogue::SeriesNamed(std::string_view name) const {
    if (const auto* s = FindSeries(name))
        return *s;
    throw std::out_of_range("No chart series named " + std::string(name));
}

ChartSeries& SeriesCatalogue::SeriesNamed(std::string_view name) {
    return const_cast<ChartSeries&>(std::as_const(*this).SeriesNamed(name));
}

std::vector<ChartSeries*> SeriesCatalogue::SeriesOfChart(ChartId chart) {
    std::vector<ChartSeries*> out;
    const auto onChart = [chart](const ChartSeries& s) { return s.Chart() == chart; };
    Collect(out, designTime_, onChart);
    Collect(out, runTime_, onChart);
    return out;
}

std::vector<const ChartSeries*> SeriesCatalogue::SeriesOfChart(ChartId chart) const {
    std::vector<const ChartSeries*> out;
    const auto onChart = [chart](const ChartSeries& s) { return s.Chart() == chart; };
    Collect(out, designTime_, onChart);
    Collect(out, runTime_, onChart);
    return out;
}

std::vector<ChartSeries*> SeriesCatalogue::AllSeries() {
    std::vector<ChartSeries*> out;
    const auto all = [](const ChartSeries&) { return true; };
    Collect(out, designTime_, all);
    Collect(out, runTime_, all);
    return out;
}

std::vector<const ChartSeries*> SeriesCatalogue::AllSeries() const {
    std::vector<const ChartSeries*> out;
    const auto all = [](const ChartSeries&) { return true; };
    Collect(out, designTime_, all);
    Collect(out, runTime_, all);
    return out;
}

void SeriesCatalogue::CreateChartSeries() {
    if (RunTimeSeriesCreated())
        return;
    CreateSeries(runTime_, RunTimeSeries(), SeriesOrigin::RunTime, DesignTimeSeriesCount);
}

void SeriesCatalogue::ClearSet(SeriesSet set) {
    for (auto* s : AllSeries())
        if (s->Set() == set && !s->Empty())
            s->Clear();
}

void SeriesCatalogue::ClearPrimarySeries() {
    ClearSet(SeriesSet::Primary);
}

void SeriesCatalogue::ClearSecondarySeries() {
    ClearSet(SeriesSet::Secondary);
}

void SeriesCatalogue::FreeChartSeries() {
    runTime_.clear();
}

} // namespace vkt
