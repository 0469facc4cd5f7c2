// The file dialogs of the load commands: title, filter list, initial name, default
// extension and initial folder of each, as the operator sees them.
#pragma once

#include "store/file_kind.h"
#include "store/operator_port.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vkt {

inline constexpr std::string_view FlightDialogTitle = "Выбор выпуска";

// "description|masks|description|masks..." as a filter list.
std::vector<FileFilter> ParseFilterList(std::string_view filters);

// The flight dialog of "&Первичный" and the neighbour-day items, on the entry of the
// file kind, preset with the neighbour pattern (empty for a free choice).
FileDialogRequest PrimaryFlightDialog(FileKind kind, std::string_view pattern,
                                      const std::string& dataFolder);

// The telemetry-period dialog of a primary load; crdName is the flight's ".CRD" name.
FileDialogRequest TelemetryPeriodDialog(std::string_view crdName, const std::string& dataFolder);

// The flight dialog's entry of the kind: "Данные зондирования АВК-АП(*.TAE3)" ...
std::string FileKindDescription(FileKind kind);

// "Вторичный": TAE3, TAE03 and TAE3, or TU and CRD, opened on the given entry (1 to 3).
FileDialogRequest SecondaryFlightDialog(int entry, const std::string& dataFolder);

// "Вторичный(АВК-М)": the KN level files.
FileDialogRequest KnFlightDialog(const std::string& secondaryDataFolder);

// "Вторичный(АВК-ЛОТ)": the EDT level files.
FileDialogRequest EdtFlightDialog(const std::string& secondaryDataFolder);

// "Вторичный" → "BUFR…": BUFR TEMP messages, or any file.
FileDialogRequest BufrFlightDialog(const std::string& secondaryDataFolder);

// The coordinate dialog of an EDT flight, preset with where its CR? files lie
// (CoordinateFilesOf).
FileDialogRequest CoordinateDialog(const std::filesystem::path& edtFile);

} // namespace vkt
