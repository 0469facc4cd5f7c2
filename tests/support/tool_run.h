// Runs an outside program (a checker of a document format) through the shell and keeps
// what it printed on standard output.
#pragma once

#include <string>

namespace vkt {

struct ToolRun {
    int exitCode = -1; // -1 when the program did not end normally
    std::string out;
};

// command is given to /bin/sh as it is: quote every path in it.
ToolRun RunTool(const std::string& command);

} // namespace vkt
