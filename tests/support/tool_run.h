// Runs an outside program (a checker of a document format) through the shell and keeps
// what it printed on standard output.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vkt {

struct ToolRun {
    int exitCode = -1; // -1 when the program did not end normally
    std::string out;
};

// command is given to /bin/sh as it is: quote every path in it.
ToolRun RunTool(const std::string& command);

class TempFolder;

// How one of the project's programs ended and what it wrote on its two streams.
struct ProgramRun {
    int exitCode = -1; // -1 when the program did not end normally
    std::string out;
    std::string err;
};

// Runs program with the arguments, each quoted for the shell, after the variable
// assignments of environment ("NAME='value'", or empty); both streams go through files
// "out" and "err" of scratch.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const TempFolder& scratch, const std::string& environment = {});

// RunProgram without the shell, in an address space of at most memoryBytes
// (setrlimit RLIMIT_AS): a program that needs more fails its allocation and ends
// abnormally or with a failure status.
ProgramRun RunProgramWithinMemory(const std::string& program,
                                  const std::vector<std::string>& arguments,
                                  const TempFolder& scratch, std::size_t memoryBytes);

} // namespace vkt
