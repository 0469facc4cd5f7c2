#include "cli/archive_output.h"

#include "archive/archive_scan.h"
#include "archive/entry_columns.h"
#include "archive/scan_cache.h"
#include "cli/archive_igra2.h"
#include "cli/csv_fields.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>
#include <iostream>

namespace vkt {

namespace {

void AppendField(std::string& line, const EntryValue& value) {
    if (const auto* number = std::get_if<double>(&value))
        AppendNumber(line, *number);
    else if (const auto* text = std::get_if<std::string>(&value))
        AppendLabel(line, *text);
}

nlohmann::ordered_json JsonValue(const EntryValue& value) {
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return nullptr;
}

// Writes to the file, or to standard output for "-"; false when it cannot be written.
template <class Write> bool WriteTo(const std::string& target, Write&& write) {
    if (target == "-") {
        write(std::cout);
        std::cout.flush();
        return static_cast<bool>(std::cout);
    }
    std::ofstream out(target, std::ios::binary);
    write(out);
    out.close();
    if (!out)
        std::cerr << "vktarchive-cli: cannot write " << target << "\n";
    return static_cast<bool>(out);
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
    return ScanArchive(options, TerminalProgress());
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
            WriteTo(*json, [&](std::ostream& out) { WriteArchiveJson(out, result->entries); });
    if (csv)
        written =
            WriteTo(*csv, [&](std::ostream& out) { WriteArchiveCsv(out, result->entries); }) &&
            written;
    if (igra2)
        written = WriteArchiveIgra2(result->entries, *igra2) && written;
    return written ? 0 : 2;
}

} // namespace vkt
