#include "charts/series_catalogue.h"

#include "charts/chart_layout.h"
#include "charts/series_layout.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace vkt {

namespace {

void CreateSeries(std::vector<std::unique_ptr<ChartSeries>>& into,
                  std::vector<SeriesDefinition> definitions, SeriesOrigin origin) {
    into.reserve(definitions.size());
    for (auto& d : definitions)
        into.push_back(std::make_unique<ChartSeries>(std::move(d.name), std::move(d.title), d.set,
                                                     origin, d.look));
}

template <class Pointer, class Owners, class Keep>
void Collect(std::vector<Pointer>& out, const Owners& owners, Keep keep) {
    for (const auto& s : owners)
        if (keep(*s))
            out.push_back(s.get());
}

} // namespace

SeriesCatalogue::SeriesCatalogue() : charts_(MainWindowCharts()) {
    CreateSeries(designTime_, DesignTimeSeries(), SeriesOrigin::DesignTime);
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

const ChartSeries& SeriesCatalogue::Series(std::string_view name) const {
    if (const auto* s = FindSeries(name))
        return *s;
    throw std::out_of_range("No chart series named " + std::string(name));
}

ChartSeries& SeriesCatalogue::Series(std::string_view name) {
    return const_cast<ChartSeries&>(std::as_const(*this).Series(name));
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
    CreateSeries(runTime_, RunTimeSeries(), SeriesOrigin::RunTime);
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
