// vktarchive --export-charts DIR [--kind N] FLIGHT: the flight's charts as pictures
// without a window, as "Сохранить все диаграммы..." saves them.
#pragma once

#include <QStringList>

#include <filesystem>

namespace vkt {

// vktarchive --export-charts DIR [--kind N] FLIGHT: true when the arguments ask for it.
bool IsChartExportRun(int argc, char** argv);
// Before the application object exists: renders off-screen unless a platform is set.
void PrepareChartExportRun();
// Opens the flight as the primary flight and writes its charts to DIR; message boxes
// are answered and their texts written to standard error. Returns the exit code: 0, 1
// when no chart had data, ExportNotWrittenStatus when a picture could not be written
// (each named with its reason on standard error).
int RunChartExport(const QStringList& arguments, const std::filesystem::path& configFile);

} // namespace vkt
