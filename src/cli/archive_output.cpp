#include "cli/archive_output.h"

#include "archive/archive_scan.h"
#include "archive/entry_columns.h"
#include "archive/scan_cache.h"
#include "cli/archive_igra2.h"
#include "cli/byte_text.h"
#include "cli/csv_fields.h"
#include "cli/output_file.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <iostream>

namespace vkt {

namespace {

void AppendField(std::string& line, const EntryValue& value) {
    if (const auto* number = std::get_if<double>(&value))
        AppendNumber(line, *number);
    else if (const auto* text = std::get_if<std::string>(&value))
        AppendLabel(line, BytesAsText(*text));
}

// A whole number without a fraction ("levels": 56, not 56.0), as the CSV writes it.
nlohmann::ordered_json JsonNumber(double number) {
    constexpr double Exact = 9007199254740992.0; // 2^53: every whole double below is exact
    if (std::trunc(number) == number && std::fabs(number) < Exact)
        return static_cast<std::int64_t>(number);
    return number;
}

nlohmann::ordered_json JsonValue(const EntryValue& value) {
    if (const auto* number = std::get_if<double>(&value))
        return JsonNumber(*number);
    if (const auto* text = std::get_if<std::string>(&value))
        return BytesAsText(*text);
    return nullptr;
}

ScanProgress TerminalProgress() {
    if (!::isatty(STDERR_FILENO))
        return {};
    return [](std::size_t done, std::size_t total) {
        std::cerr << "\rscanned " << done << " of " << total << " flights" << std::flush;
        if (done == total)
            std::cerr << "\n";
    };
}

} // namespace

void WriteArchiveJson(std::ostream& out, const std::vector<ArchiveEntry>& entries) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const ArchiveEntry& entry : entries) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const EntryColumn& column : EntryColumns())
            object[std::string(column.key)] = JsonValue(column.value(entry));
        array.push_back(std::move(object));
    }
    out << array.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

void WriteArchiveCsv(std::ostream& out, const std::vector<ArchiveEntry>& entries) {
    std::string line;
    for (const EntryColumn& column : EntryColumns())
        line += (line.empty() ? "" : ",") + std::string(column.key);
    out << line << '\n';
    for (const ArchiveEntry& entry : entries) {
        line.clear();
        for (const EntryColumn& column : EntryColumns()) {
            if (&column != EntryColumns().data())
                line += ',';
            AppendField(line, column.value(entry));
        }
        out << line << '\n';
    }
}

std::optional<ArchiveScan> ScanOfCli(const CliScan& scan) {
    std::error_code ec;
    if (!std::filesystem::is_directory(scan.folder, ec)) {
        std::cerr << "vktarchive-cli: " << (scan.climatology ? "--climatology" : "--scan")
                  << ": no such folder: " << scan.folder.string() << "\n";
        return std::nullopt;
    }
    ArchiveScanOptions options;
    options.folder = scan.folder;
    options.recursive = scan.recursive;
    options.fromDay = scan.fromDay;
    options.toDay = scan.toDay;
    options.jobs = scan.jobs;
    options.cacheFile = DefaultScanCacheFile();
    const ArchiveScan result = ScanArchive(options, TerminalProgress());
    for (const ScanProblem& problem : result.problems)
        std::cerr << "vktarchive-cli: " << (scan.climatology ? "--climatology" : "--scan") << ": "
                  << ScanProblemText(problem) << "\n";
    return result;
}

int RunArchiveScan(const CliScan& scan, const std::optional<std::string>& json,
                   const std::optional<std::string>& csv,
                   const std::optional<std::filesystem::path>& igra2) {
    const std::optional<ArchiveScan> result = ScanOfCli(scan);
    if (!result)
        return 2;
    bool written = true;
    if (json)
        written =
            WriteOutput(*json, [&](std::ostream& out) { WriteArchiveJson(out, result->entries); });
    if (csv)
        written =
            WriteOutput(*csv, [&](std::ostream& out) { WriteArchiveCsv(out, result->entries); }) &&
            written;
    if (igra2)
        written = WriteArchiveIgra2(result->entries, *igra2) && written;
    return written ? 0 : 2;
}

} // namespace vkt
