// The options of an archive scan: --scan DIR [--recursive] [--from YYYY-MM-DD]
// [--to YYYY-MM-DD] [--jobs N]; its outputs are --json and --csv.
#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>

namespace vkt {

struct CliScan {
    std::filesystem::path folder;
    bool recursive = false;
    std::optional<int> fromDay, toDay; // as LaunchTime::DayNumber counts, both inclusive
    unsigned jobs = 0;                 // 0: one thread per core
};

class ScanOptions {
public:
    // Adds the options to the command line.
    explicit ScanOptions(CLI::App& app);
    // The scan asked for, after parsing; throws std::invalid_argument for a date that
    // is not YYYY-MM-DD, a range that ends before it begins, or an option without --scan.
    std::optional<CliScan> Taken() const;

private:
    CLI::Option* folder_;
    CLI::Option* recursive_;
    CLI::Option* from_;
    CLI::Option* to_;
    CLI::Option* jobs_;
};

} // namespace vkt
