#include "cli/scan_arguments.h"

#include "archive/climate_selection.h"
#include "archive/launch_time.h"

#include <stdexcept>

namespace vkt {

namespace {

std::optional<int> DayOption(const CLI::Option& option) {
    if (option.count() == 0)
        return std::nullopt;
    const std::string text = option.as<std::string>();
    const auto day = DayNumberOfIsoDate(text);
    if (!day)
        throw std::invalid_argument(option.get_name() + ": YYYY-MM-DD expected, not " + text);
    return day;
}

} // namespace

ScanOptions::ScanOptions(CLI::App& app)
    : folder_(
          app.add_option("--scan", "the flights of the archive folder DIR to --json/--csv FILE")),
      climatology_(app.add_option("--climatology", "the climatology of the flights of the archive "
                                                   "folder DIR to --json FILE / --csv DIR")),
      hours_(app.add_option("--hours", "with --climatology: flights launched in the hours HH,HH")),
      recursive_(app.add_flag("--recursive")
                     ->description("with --scan or --climatology: the folders below DIR too")),
      from_(app.add_option("--from", "with --scan or --climatology: flights launched on "
                                     "YYYY-MM-DD or later")),
      to_(app.add_option("--to", "with --scan or --climatology: flights launched on YYYY-MM-DD "
                                 "or earlier")),
      jobs_(app.add_option("--jobs", "with --scan or --climatology: threads to read flights on "
                                     "(default: cores)")) {
    for (CLI::Option* option : {folder_, climatology_, hours_, from_, to_, jobs_})
        option->take_last();
    folder_->type_name("DIR");
    from_->type_name("YYYY-MM-DD");
    to_->type_name("YYYY-MM-DD");
    jobs_->type_name("N");
}

std::optional<CliScan> ScanOptions::Taken() const {
    if (folder_->count() > 0 && climatology_->count() > 0)
        throw std::invalid_argument("--scan and --climatology are two runs");
    if (hours_->count() > 0 && climatology_->count() == 0)
        throw std::invalid_argument("--hours needs --climatology");
    const CLI::Option* folder = folder_->count() > 0 ? folder_ : climatology_;
    if (folder->count() == 0) {
        for (const CLI::Option* option : {recursive_, from_, to_, jobs_})
            if (option->count() > 0)
                throw std::invalid_argument(option->get_name() + " needs --scan or --climatology");
        return std::nullopt;
    }
    CliScan scan;
    scan.folder = folder->as<std::string>();
    scan.climatology = folder == climatology_;
    if (hours_->count() > 0) {
        const std::string text = hours_->as<std::string>();
        const auto hours = LaunchHoursOfText(text);
        if (!hours)
            throw std::invalid_argument("--hours: HH,HH (0 to 23) expected, not " + text);
        scan.hours = *hours;
    }
    scan.recursive = recursive_->count() > 0;
    scan.fromDay = DayOption(*from_);
    scan.toDay = DayOption(*to_);
    if (scan.fromDay && scan.toDay && *scan.toDay < *scan.fromDay)
        throw std::invalid_argument("--to is before --from");
    if (jobs_->count() > 0) {
        const int jobs = jobs_->as<int>();
        if (jobs < 1 || jobs > 1024)
            throw std::invalid_argument("--jobs: 1 to 1024 threads");
        scan.jobs = static_cast<unsigned>(jobs);
    }
    return scan;
}

} // namespace vkt
