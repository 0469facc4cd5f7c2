// vktarchive --report FILE.pdf [--kind N] [--projection emagram|skewt|tephigram] FLIGHT
// [--secondary PATH [--entry N] | --secondary-m PATH | --secondary-lot PATH [--cr PATH]]:
// the report of a flight without a window, its diagram in the projection given, else in
// the one the user last chose in the window.
#pragma once

#include <QStringList>

#include <filesystem>

namespace vkt {

// Whether the command line asks for the report.
bool IsReportRun(int argc, char** argv);
// Opens the flights without a window and writes the report; returns the exit code (0
// written, 1 not written: no level read, 2 unusable arguments, ExportNotWrittenStatus:
// the file could not be written, the reason on standard error).
int RunReport(const QStringList& arguments, const std::filesystem::path& configFile);

} // namespace vkt
