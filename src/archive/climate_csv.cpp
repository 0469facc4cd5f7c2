/*
 * Writes climatologies and station reports as CSV, one line per row, each ended by a newline.
 * AppendRow gives all climatology rows the same six fields, whether they belong to a surface, the
 * tropopause or the maximum wind. AppendOptional is shared by both tables and keeps the columns
 * aligned when a value is missing.
 */
#include "archive/climate_csv.h"

#include <charconv>

namespace vkt {

namespace {

// A field after a comma: the shortest form that reads back to the same double, or empty.
void AppendOptional(std::string& line, const std::optional<double>& value) {
    // The comma goes in before the test, so a missing value still takes up its column.
    line += ',';
    if (!value)
        return;
    // The shortest form of a double needs at most 24 characters, so to_chars cannot run out of
    // room here.
    char text[32];
    line.append(text, std::to_chars(text, text + sizeof text, *value).ptr);
}

// For month 7, p 850, quantity t, n 3, mean 10.5 and sd 1.25 the row is "7,850,t,3,10.5,1.25";
// without p it starts "7,,".
void AppendRow(std::string& text, int month, std::optional<double> p, std::string_view quantity,
               const Statistic& statistic) {
    std::string line = std::to_string(month);
    AppendOptional(line, p);
    line += ',';
    line += quantity;
    line += ',' + std::to_string(statistic.n);
    AppendOptional(line, statistic.mean);
    AppendOptional(line, statistic.sd);
    text += line + '\n';
}

} // namespace

std::string ClimatologyCsv(const Climatology& climatology) {
    std::string text = "month,p,quantity,n,mean,sd\n";
    for (const MonthClimate& month : climatology.months) {
        for (const SurfaceClimate& surface : month.levels)
            for (const SurfaceQuantity& quantity : SurfaceQuantities())
                AppendRow(text, month.month, surface.p, quantity.key, surface.*quantity.statistic);
        AppendRow(text, month.month, {}, "tropopause.p", month.tropopause.p);
        AppendRow(text, month.month, {}, "tropopause.z", month.tropopause.z);
        AppendRow(text, month.month, {}, "tropopause.t", month.tropopause.t);
        AppendRow(text, month.month, {}, "maxWind.p", month.maxWind.p);
        AppendRow(text, month.month, {}, "maxWind.z", month.maxWind.z);
        AppendRow(text, month.month, {}, "maxWind.speed", month.maxWind.speed);
    }
    return text;
}

std::string StationReportCsv(const std::vector<ReportMonth>& report) {
    // The names must stay in the order in which the loop below appends the fields.
    std::string text = "year,month,flights,reached100,reached50,reached10,meanTop,maxTop,errors,"
                       "tempMismatches\n";
    for (const ReportMonth& row : report) {
        std::string line = std::to_string(row.year) + ',' + std::to_string(row.month) + ',' +
                           std::to_string(row.flights) + ',' + std::to_string(row.reached100) +
                           ',' + std::to_string(row.reached50) + ',' +
                           std::to_string(row.reached10);
        AppendOptional(line, row.meanTop);
        AppendOptional(line, row.maxTop);
        line += ',' + std::to_string(row.errors) + ',' + std::to_string(row.tempMismatches);
        text += line + '\n';
    }
    return text;
}

} // namespace vkt
