#include "cli/cli_arguments.h"

#include "version/vkt_version.h"

#include <CLI/CLI.hpp>

#include <map>
#include <stdexcept>
#include <system_error>

namespace vkt {

namespace fs = std::filesystem;

namespace {

// What the option's value answers: nothing, the dialog that chooses a file to read, or
// the dialog that chooses the file a document is written to.
enum class OptionFile { None, Existing, Target };

struct CommandOption {
    const char* name;
    Command command;
    OptionFile file;
    const char* help;
};

constexpr CommandOption CommandOptions[] = {
    {"--primary", Command::Primary, OptionFile::Existing, "\"&Первичный\" with PATH chosen"},
    {"--primary-prev", Command::PrimaryPrev, OptionFile::Existing,
     "\"Предыдущий день\", PATH chosen"},
    {"--primary-same", Command::PrimarySame, OptionFile::Existing, "\"Тот же день\", PATH chosen"},
    {"--primary-next", Command::PrimaryNext, OptionFile::Existing,
     "\"Следующий день\", PATH chosen"},
    {"--secondary", Command::Secondary, OptionFile::Existing, "\"Вторичный\" with PATH chosen"},
    {"--secondary-m", Command::SecondaryM, OptionFile::Existing, "\"Вторичный(АВК-М)\""},
    {"--secondary-lot", Command::SecondaryLot, OptionFile::Existing, "\"Вторичный(АВК-ЛОТ)\""},
    {"--clear-secondary", Command::ClearSecondary, OptionFile::None, "\"Очистить вторичный\""},
    {"--export-htm", Command::ExportStaticMap, OptionFile::None, "\"Карты Гугл-статика\""},
    {"--export-kml", Command::ExportKml, OptionFile::None, "\"Гугл Планета Земля\""},
    {"--export-levels-csv", Command::ExportLevelsCsv, OptionFile::Target,
     "\"Экспорт\" of the level table (CSV) into FILE"},
    {"--export-gpx", Command::ExportGpx, OptionFile::Target,
     "\"Экспорт\" of the track (GPX 1.1) into FILE"},
    {"--export-netcdf", Command::ExportNetcdf, OptionFile::Target,
     "\"Экспорт\" of the flight (CF netCDF) into FILE"},
    {"--export-igra2", Command::ExportIgra2, OptionFile::Target,
     "\"Экспорт\" of the flight (IGRA 2 station file) into FILE; with --scan, every flight "
     "of the archive"},
    {"--export-bufr", Command::ExportBufr, OptionFile::Target,
     "\"Экспорт\" of the flight (BUFR TEMP message) into FILE"},
    {"--secondary-bufr", Command::SecondaryBufr, OptionFile::Existing,
     "\"Вторичный\" -> \"BUFR...\": a BUFR TEMP message"},
};

constexpr const char* ExitStatusHelp =
    "Exit status: 0 when every command ran; 1 when a command was skipped (its menu item\n"
    "disabled); 2 for an unusable command line or a --json or --csv output that could not\n"
    "be written; 3 when an export of a command could not be written. Every file that\n"
    "could not be written is named on standard error with the system's reason.";

bool IsPrimaryLoad(Command kind) {
    return kind == Command::Primary || kind == Command::PrimaryPrev ||
           kind == Command::PrimarySame || kind == Command::PrimaryNext;
}

// A file that a dialog can choose: it must exist and be a file. Kept absolute, so the
// flight's folder is known whatever the working directory.
fs::path ChosenFile(const std::string& option, const std::string& value) {
    std::error_code ec;
    const fs::path file = fs::absolute(value, ec);
    if (ec || !fs::is_regular_file(file, ec))
        throw std::invalid_argument(option + ": no such file: " + value);
    return file;
}

// The file a document is written to: any name, kept absolute. Whether it can be
// written shows when the command writes it.
fs::path TargetFile(const std::string& option, const std::string& value) {
    std::error_code ec;
    const fs::path file = fs::absolute(value, ec);
    if (ec || value.empty())
        throw std::invalid_argument(option + ": unusable file name: " + value);
    return file;
}

// Walks the options in the order given, so the commands run in that order and each
// dialog answer belongs to the command before it.
class CommandSequence {
public:
    explicit CommandSequence(CliArguments& arguments) : arguments_(arguments) {}

    void Take(const CLI::Option& option) {
        const std::string name = option.get_name();
        const std::size_t occurrence = seen_[name]++;
        const auto& results = option.results();
        const std::string value = occurrence < results.size() ? results[occurrence] : "";
        for (const CommandOption& command : CommandOptions)
            if (name == command.name) {
                CliCommand next{command.command, {}, {}, {}};
                if (command.file == OptionFile::Existing)
                    next.file = ChosenFile(name, value);
                else if (command.file == OptionFile::Target)
                    next.file = TargetFile(name, value);
                arguments_.commands.push_back(std::move(next));
                return;
            }
        if (name == "--td")
            Answer(name, IsPrimaryLoad, "a --primary command").second = ChosenFile(name, value);
        else if (name == "--cr")
            Answer(
                name, [](Command k) { return k == Command::SecondaryLot; }, "--secondary-lot")
                .second = ChosenFile(name, value);
        else if (name == "--entry")
            Answer(
                name, [](Command k) { return k == Command::Secondary; }, "--secondary")
                .entry = Entry(value);
        else if (name == "--td-request" || name == "--no-td-request")
            arguments_.tdRequest = name == "--td-request";
    }

private:
    template <class Fits>
    CliCommand& Answer(const std::string& name, Fits fits, const char* owner) {
        if (arguments_.commands.empty() || !fits(arguments_.commands.back().command))
            throw std::invalid_argument(name + " must follow " + owner);
        CliCommand& command = arguments_.commands.back();
        if ((name == "--entry" && command.entry) || (name != "--entry" && command.second))
            throw std::invalid_argument(name + " given twice for one command");
        return command;
    }

    static int Entry(const std::string& value) {
        if (value == "1" || value == "2" || value == "3")
            return value[0] - '0';
        throw std::invalid_argument("--entry: 1, 2 or 3 expected, not " + value);
    }

    CliArguments& arguments_;
    std::map<std::string, std::size_t> seen_;
};

// --export-igra2 beside --scan is no menu command: it writes the archive's station file.
void TakeArchiveExport(CliArguments& arguments) {
    if (!arguments.scan || arguments.commands.size() != 1 ||
        arguments.commands.front().command != Command::ExportIgra2)
        return;
    arguments.scanIgra2 = arguments.commands.front().file;
    arguments.commands.clear();
}

} // namespace

CliParse ParseCliArguments(int argc, const char* const* argv) {
    CLI::App app{"Runs the sounding archive viewer's menu commands without a window.",
                 "vktarchive-cli"};
    app.set_version_flag("--version", "vktarchive-cli " + std::string(ProgramVersion),
                         "print the program's version and exit");
    CliArguments arguments;
    std::string config, json, csv;
    app.footer(ExitStatusHelp);
    app.add_option("--kind", "file kind, the flight dialog's filter index (1 to 4)")
        ->type_name("N")
        ->take_last();
    app.add_option("--vasc", "raw \"OPTIONS\"/\"SmoothVAscDelay\" (seconds)")
        ->type_name("SECONDS")
        ->take_last();
    app.add_flag("--td-request")->description("tick \"Периоды телеметрии(Вектор-М)\"");
    app.add_flag("--no-td-request")->description("untick \"Периоды телеметрии(Вектор-М)\"");
    auto* configOption =
        app.add_option("--config", config, "read settings from this ini file")->type_name("FILE");
    auto* saveOption =
        app.add_flag("--save-config")->description("write the settings back to --config");
    for (const CommandOption& command : CommandOptions) {
        if (command.file != OptionFile::None)
            app.add_option(command.name, command.help)
                ->type_name(command.file == OptionFile::Target ? "FILE" : "PATH")
                ->take_all()
                ->allow_extra_args(false);
        else
            app.add_flag(command.name)->description(command.help);
    }
    app.add_option("--td", "answer of the telemetry-period dialog")->type_name("PATH")->take_all();
    app.add_option("--entry", "entry (1 to 3) of the \"Вторичный\" dialog")
        ->type_name("N")
        ->take_all();
    app.add_option("--cr", "answer of the АВК-ЛОТ coordinate dialog")
        ->type_name("PATH")
        ->take_all();
    auto* jsonOption = app.add_option("--json", json, "write the session as JSON ('-': stdout)")
                           ->type_name("FILE");
    auto* csvOption =
        app.add_option("--csv", csv, "write every non-empty series as CSV")->type_name("DIR");
    const ScanOptions scanOptions(app);

    try {
        app.parse(argc, argv);
        if (const auto* kind = app.get_option("--kind"); kind->count() > 0)
            arguments.kind = kind->as<int>();
        if (const auto* vasc = app.get_option("--vasc"); vasc->count() > 0)
            arguments.vasc = vasc->as<int>();
        CommandSequence sequence(arguments);
        for (const CLI::Option* option : app.parse_order())
            sequence.Take(*option);
        if (saveOption->count() > 0 && configOption->count() == 0)
            throw std::invalid_argument("--save-config needs --config");
        arguments.scan = scanOptions.Taken();
        TakeArchiveExport(arguments);
        if (arguments.scan && !arguments.commands.empty())
            throw std::invalid_argument(arguments.scan->climatology
                                            ? "--climatology runs no menu commands"
                                            : "--scan runs no menu commands");
        if (arguments.scan && arguments.scan->climatology && jsonOption->count() == 0 &&
            csvOption->count() == 0)
            throw std::invalid_argument("--climatology needs --json FILE or --csv DIR");
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, app.help()};
    } catch (const CLI::CallForVersion& version) {
        return {std::nullopt, 0, version.what()};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, 2, error.what()};
    } catch (const std::exception& error) {
        return {std::nullopt, 2, error.what()};
    }
    if (configOption->count() > 0)
        arguments.config = config;
    arguments.saveConfig = saveOption->count() > 0;
    if (jsonOption->count() > 0)
        arguments.json = json;
    if (csvOption->count() > 0)
        arguments.csv = csv;
    return {std::move(arguments), 0, {}};
}

} // namespace vkt
