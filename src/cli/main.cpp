// vktarchive-cli: one viewer session without a window. Runs the menu commands of the
// command line in order, answering their dialogs from it, then prints what the window
// would show. Exit status: 0 when every command ran, 1 when a command was skipped
// because its menu item was disabled, 2 for an unusable command line or output, 3 when
// a command's export could not be written (each such file and its reason on standard
// error).
#include "cli/analysis_csv.h"
#include "cli/archive_output.h"
#include "cli/cli_arguments.h"
#include "cli/climatology_output.h"
#include "cli/output_file.h"
#include "cli/scripted_port.h"
#include "cli/series_csv.h"
#include "cli/session_json.h"
#include "commands/session.h"
#include "settings/configuration_file.h"

#include <iostream>

namespace vkt {
namespace {

std::vector<DialogAnswer> DialogAnswers(const CliCommand& command) {
    std::vector<DialogAnswer> answers;
    if (!command.file.empty())
        answers.push_back({command.file, command.entry});
    if (command.second)
        answers.push_back({*command.second, std::nullopt});
    return answers;
}

SessionSettings StartSettings(const CliArguments& arguments) {
    SessionSettings settings =
        arguments.config ? ReadConfiguration(*arguments.config) : SessionSettings{};
    if (arguments.kind)
        settings.FileKind = FileKindOfConfigurationValue(*arguments.kind);
    if (arguments.vasc)
        settings.SmoothVAscDelay = NormaliseSmoothVAscDelay(*arguments.vasc);
    if (arguments.tdRequest)
        settings.TdRequest = *arguments.tdRequest;
    return settings;
}

// False when an output could not be written; the reason is on standard error.
bool WriteOutputs(const CliArguments& arguments, const Session& session, const ScriptedPort& port) {
    if (arguments.json && !WriteOutput(*arguments.json, [&](std::ostream& out) {
            WriteSessionJson(out, session, port);
        }))
        return false;
    if (arguments.csv) {
        try {
            WriteSeriesCsv(session.Series(), *arguments.csv);
            WriteAnalysisCsv(session.Analyses(), *arguments.csv);
        } catch (const std::exception& error) {
            std::cerr << "vktarchive-cli: " << error.what() << "\n";
            return false;
        }
    }
    return true;
}

int Run(int argc, const char* const* argv) {
    const CliParse parse = ParseCliArguments(argc, argv);
    if (!parse.arguments) {
        (parse.exitCode == 0 ? std::cout : std::cerr) << parse.text << "\n";
        return parse.exitCode;
    }
    const CliArguments& arguments = *parse.arguments;
    if (arguments.scan && arguments.scan->climatology)
        return RunClimatology(*arguments.scan, arguments.json,
                              arguments.csv ? std::optional(arguments.csv->string())
                                            : std::nullopt);
    if (arguments.scan)
        return RunArchiveScan(*arguments.scan, arguments.json,
                              arguments.csv ? std::optional(arguments.csv->string()) : std::nullopt,
                              arguments.scanIgra2);
    ScriptedPort port;
    Session session(port, StartSettings(arguments));
    bool skipped = false;
    for (const CliCommand& command : arguments.commands) {
        if (!session.CanRun(command.command)) {
            port.Note("skipped: " + std::string(EnablingItemName(command.command)));
            skipped = true;
            continue;
        }
        port.SetAnswers(DialogAnswers(command));
        session.Run(command.command);
    }
    // Like the window's close: a configuration that cannot be written is lost, no more.
    if (arguments.saveConfig && !WriteConfiguration(*arguments.config, session.Settings()))
        std::cerr << "vktarchive-cli: cannot write " << arguments.config->string() << "\n";
    for (const std::string& failure : session.FailedWrites())
        std::cerr << "vktarchive-cli: " << failure << "\n";
    if (!WriteOutputs(arguments, session, port))
        return 2;
    if (!session.FailedWrites().empty())
        return 3;
    return skipped ? 1 : 0;
}

} // namespace
} // namespace vkt

int main(int argc, char** argv) {
    return vkt::Run(argc, argv);
}
