#include "archive/station_report.h"

#include "archive/running_statistic.h"

#include <algorithm>
#include <map>
#include <utility>

namespace vkt {

namespace {

struct MonthTally {
    ReportMonth row;
    RunningStatistic tops;

    void Add(const ArchiveEntry& entry) {
        ++row.flights;
        if (const auto& lowest = entry.lowestPressure) {
            row.reached100 += *lowest <= 100;
            row.reached50 += *lowest <= 50;
            row.reached10 += *lowest <= 10;
        }
        if (entry.highestHeight) {
            tops.Add(*entry.highestHeight);
            row.maxTop = std::max(row.maxTop.value_or(*entry.highestHeight), *entry.highestHeight);
        }
        row.errors += !entry.error.empty();
        row.tempMismatches += entry.climate.tempMismatches.value_or(0) > 0;
    }
};

} // namespace

std::vector<ReportMonth> StationReportOf(std::span<const ArchiveEntry> entries) {
    std::map<std::pair<int, int>, MonthTally> months;
    for (const ArchiveEntry& entry : entries) {
        if (!entry.launch)
            continue;
        MonthTally& tally = months[{entry.launch->year, entry.launch->month}];
        tally.row.year = entry.launch->year;
        tally.row.month = entry.launch->month;
        tally.Add(entry);
    }
    std::vector<ReportMonth> report;
    report.reserve(months.size());
    for (auto& [month, tally] : months) {
        tally.row.meanTop = tally.tops.Result().mean;
        report.push_back(tally.row);
    }
    return report;
}

} // namespace vkt
