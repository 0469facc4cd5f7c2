#include "cli/scan_arguments.h"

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
      recursive_(
          app.add_flag("--recursive")->description("with --scan: the folders below DIR too")),
      from_(app.add_option("--from", "with --scan: flights launched on YYYY-MM-DD or later")),
      to_(app.add_option("--to", "with --scan: flights launched on YYYY-MM-DD or earlier")),
      jobs_(app.add_option("--jobs", "with --scan: threads to read flights on (default: cores)")) {
    for (CLI::Option* option : {folder_, from_, to_, jobs_})
        option->take_last();
    folder_->type_name("DIR");
    from_->type_name("YYYY-MM-DD");
    to_->type_name("YYYY-MM-DD");
    jobs_->type_name("N");
}

std::optional<CliScan> ScanOptions::Taken() const {
    if (folder_->count() == 0) {
        for (const CLI::Option* option : {recursive_, from_, to_, jobs_})
            if (option->count() > 0)
                throw std::invalid_argument(option->get_name() + " needs --scan");
        return std::nullopt;
    }
    CliScan scan;
    scan.folder = folder_->as<std::string>();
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
