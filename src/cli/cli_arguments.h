// The command line of vktarchive-cli: settings, menu commands in order with the answers
// of their dialogs, and outputs.
#pragma once

#include "cli/scan_arguments.h"
#include "commands/command.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vkt {

struct CliCommand {
    Command command = Command::Primary;
    std::filesystem::path file;                  // the flight (or document) chosen in its dialog
    std::optional<std::filesystem::path> second; // --td or --cr: the command's second dialog
    std::optional<int> entry;                    // --entry of --secondary
};

struct CliArguments {
    std::optional<int> kind; // raw --kind, normalised by the caller
    std::optional<int> vasc; // raw --vasc
    std::optional<bool> tdRequest;
    std::optional<std::filesystem::path> config;
    bool saveConfig = false;
    std::vector<CliCommand> commands;
    std::optional<std::string> json; // a file, or "-" for standard output
    std::optional<std::filesystem::path> csv;
    std::optional<CliScan> scan; // --scan: the archive's entries instead of commands
    std::optional<std::filesystem::path> scanIgra2; // --export-igra2 with --scan
};

// The parsed command line; without arguments, the text to print and the exit status:
// 0 with the help text for --help, 2 with a one-line reason for an unusable line.
struct CliParse {
    std::optional<CliArguments> arguments;
    int exitCode = 0;
    std::string text;
};

CliParse ParseCliArguments(int argc, const char* const* argv);

} // namespace vkt
