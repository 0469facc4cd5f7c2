// One small fixture flight of each ground-system family, with the menu commands a user
// runs on it and, for every file of the flight, what the operator must see when the file
// cannot be used and which series chart one point per record of the file.
#pragma once

#include "commands/command.h"
#include "commands/session_settings.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vkt::pipeline {

struct Step {
    Command command;
    std::vector<std::string> answers; // archive paths picked in the command's dialogs, in order
    int entry = 0;                    // filter entry chosen in the first dialog (0 keeps it)
};

// What the operator sees about a file that cannot be used, over the whole script.
struct Outcome {
    enum Kind { ErrorBox, Message, Nothing } kind;
    std::string message; // the message of Kind Message
};

// The records that lie complete in a prefix of a file.
using RecordCounter = std::function<int(std::string_view prefix)>;

// Series that chart one point per record of the file, after a step of the script.
struct CountedSeries {
    std::size_t step;
    std::vector<std::string> series; // their point counts are added up
};

struct FlightFile {
    std::string path;   // in the archive
    Outcome unreadable; // present but without read permission
    Outcome gone;       // deleted after its look-up, or a folder of its name in its place
    RecordCounter records = {};
    std::vector<CountedSeries> counted = {};
};

struct FlightFamily {
    std::string name;
    SessionSettings settings;
    std::vector<Step> script;
    std::vector<FlightFile> files;

    bool Chosen(const FlightFile& file) const; // picked in a dialog of the script
    // The main file of the last primary load, beside which the exports write.
    const std::string& ExportedFlight() const;
    // The last primary load reads a raw profile (file kinds 1 and 2), which enables the
    // exports.
    bool Exportable() const;
};

const std::vector<FlightFamily>& FlightFamilies();

} // namespace vkt::pipeline
