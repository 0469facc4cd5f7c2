// vktarchive-cli --climatology: the climatology and the station's monthly report of the
// flights scanned, as one JSON document or as two CSV files (climatology.csv: one row
// per month, surface and quantity; report.csv: one row per year and month).
// docs/cli-climatology.md gives the shape and the definitions.
#pragma once

#include "archive/climatology.h"
#include "archive/station_report.h"
#include "cli/scan_arguments.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vkt {

nlohmann::ordered_json ClimatologyJson(const Climatology& climatology,
                                       const std::vector<ReportMonth>& report);

// Scans, selects the launch hours and writes json ("-": standard output) and / or the
// two CSV files into the folder csv (made when missing), each file whole or not at all
// (WriteOutput).
// The exit status: 0, or 2 when the folder is not one or an output cannot be written
// (the file and the reason on standard error).
int RunClimatology(const CliScan& scan, const std::optional<std::string>& json,
                   const std::optional<std::string>& csv);

} // namespace vkt
