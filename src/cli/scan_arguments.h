// The options of an archive scan: --scan DIR [--recursive] [--from YYYY-MM-DD]
// [--to YYYY-MM-DD] [--jobs N]; its outputs are --json and --csv. --climatology DIR takes
// the same options, and --hours HH,HH, for the climatology of the flights scanned.
#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <set>

namespace vkt {

struct CliScan {
    std::filesystem::path folder;
    bool recursive = false;
    std::optional<int> fromDay, toDay; // as LaunchTime::DayNumber counts, both inclusive
    unsigned jobs = 0;                 // 0: one thread per core
    bool climatology = false;          // --climatology: the climate of the flights, not them
    std::set<int> hours;               // --hours: launch hours kept; empty: every hour
};

class ScanOptions {
public:
    // Adds the options to the command line.
    explicit ScanOptions(CLI::App& app);
    // The scan asked for, after parsing; throws std::invalid_argument for a date that
    // is not YYYY-MM-DD, a range that ends before it begins, hours that are not HH,HH,
    // both --scan and --climatology, or an option without either.
    std::optional<CliScan> Taken() const;

private:
    CLI::Option* folder_;
    CLI::Option* climatology_;
    CLI::Option* hours_;
    CLI::Option* recursive_;
    CLI::Option* from_;
    CLI::Option* to_;
    CLI::Option* jobs_;
};

} // namespace vkt
