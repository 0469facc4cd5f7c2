#include "cli/climatology_output.h"

#include "archive/climate_csv.h"
#include "archive/climate_selection.h"
#include "cli/archive_output.h"
#include "cli/output_file.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <ostream>

namespace vkt {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// The shortest form: a whole number without ".0" (the JSON library writes 5.0 for it).
Json Number(const std::optional<double>& value) {
    if (!value)
        return nullptr;
    constexpr double ExactWholes = 9007199254740992.0; // 2^53
    if (*value == std::trunc(*value) && std::fabs(*value) < ExactWholes)
        return static_cast<std::int64_t>(*value);
    return *value;
}

Json StatisticJson(const Statistic& statistic) {
    return Json{{"n", statistic.n}, {"mean", Number(statistic.mean)}, {"sd", Number(statistic.sd)}};
}

Json DateJson(const std::optional<LaunchTime>& launch) {
    if (!launch)
        return nullptr;
    return LaunchTime{launch->year, launch->month, launch->day, std::nullopt, std::nullopt}.Text();
}

Json MonthJson(const MonthClimate& month) {
    Json levels = Json::array();
    for (const SurfaceClimate& surface : month.levels) {
        Json level{{"p", Number(surface.p)}};
        for (const SurfaceQuantity& quantity : SurfaceQuantities())
            level[std::string(quantity.key)] = StatisticJson(surface.*quantity.statistic);
        levels.push_back(std::move(level));
    }
    return Json{{"month", month.month},
                {"flights", month.flights},
                {"levels", std::move(levels)},
                {"tropopause",
                 {{"p", StatisticJson(month.tropopause.p)},
                  {"z", StatisticJson(month.tropopause.z)},
                  {"t", StatisticJson(month.tropopause.t)}}},
                {"maxWind",
                 {{"p", StatisticJson(month.maxWind.p)},
                  {"z", StatisticJson(month.maxWind.z)},
                  {"speed", StatisticJson(month.maxWind.speed)}}}};
}

Json ReportJson(const ReportMonth& row) {
    return Json{{"year", row.year},
                {"month", row.month},
                {"flights", row.flights},
                {"reached100", row.reached100},
                {"reached50", row.reached50},
                {"reached10", row.reached10},
                {"meanTop", Number(row.meanTop)},
                {"maxTop", Number(row.maxTop)},
                {"errors", row.errors},
                {"tempMismatches", row.tempMismatches}};
}

bool WrittenCsv(const fs::path& folder, const Climatology& climatology,
                const std::vector<ReportMonth>& report) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        std::cerr << "vktarchive-cli: cannot make " << folder.string() << ": " << ec.message()
                  << "\n";
        return false;
    }
    const bool climate = WriteOutput((folder / "climatology.csv").string(), [&](std::ostream& out) {
        out << ClimatologyCsv(climatology);
    });
    return WriteOutput((folder / "report.csv").string(),
                       [&](std::ostream& out) { out << StationReportCsv(report); }) &&
           climate;
}

} // namespace

Json ClimatologyJson(const Climatology& climatology, const std::vector<ReportMonth>& report) {
    Json months = Json::array();
    for (const MonthClimate& month : climatology.months)
        months.push_back(MonthJson(month));
    Json rows = Json::array();
    for (const ReportMonth& row : report)
        rows.push_back(ReportJson(row));
    return Json{{"flights", climatology.flights},
                {"from", DateJson(climatology.first)},
                {"to", DateJson(climatology.last)},
                {"months", std::move(months)},
                {"report", std::move(rows)}};
}

int RunClimatology(const CliScan& scan, const std::optional<std::string>& json,
                   const std::optional<std::string>& csv) {
    const std::optional<ArchiveScan> result = ScanOfCli(scan);
    if (!result)
        return 2;
    ClimateSelection selection{scan.fromDay, scan.toDay, scan.hours};
    const std::vector<ArchiveEntry> entries = SelectedEntries(result->entries, selection);
    const Climatology climatology = ClimatologyOf(entries);
    const std::vector<ReportMonth> report = StationReportOf(entries);
    bool written = true;
    if (json)
        written = WriteOutput(*json, [&](std::ostream& out) {
            out << ClimatologyJson(climatology, report)
                       .dump(1, ' ', false, nlohmann::json::error_handler_t::replace)
                << "\n";
        });
    if (csv)
        written = WrittenCsv(*csv, climatology, report) && written;
    return written ? 0 : 2;
}

} // namespace vkt
