// The station's ground systems and the file kinds of the flight dialog by name: the one
// table that the report, the netCDF document, the archive list and the about box name
// them from, spelled as the flight dialogs' filters spell them.
#pragma once

#include "store/file_kind.h"

#include <array>
#include <optional>
#include <string_view>

namespace vkt {

enum class GroundSystem {
    AvkAp,      // АВК-АП
    MarlVektor, // МАРЛ and Вектор, which write the same files
    AvkM,       // АВК-М
    AvkLot,     // АВК-ЛОТ
};

inline constexpr std::array<GroundSystem, 4> AllGroundSystems{
    GroundSystem::AvkAp, GroundSystem::MarlVektor, GroundSystem::AvkM, GroundSystem::AvkLot};

// "АВК-АП", "МАРЛ и Вектор", "АВК-М", "АВК-ЛОТ".
std::string_view GroundSystemName(GroundSystem system);

// The command line's code of the ground system in the archive list: "АВК-АП",
// "МАРЛ/Вектор", "АВК-М", "АВК-ЛОТ" (kept as scripts read it); and the system of a code.
std::string_view GroundSystemCode(GroundSystem system);
std::optional<GroundSystem> GroundSystemOfCode(std::string_view code);

// The ground system that wrote a flight read with the kind: the level kinds name theirs;
// a RAW flight is АВК-АП for a ".RAWDATA" file, МАРЛ and Вектор for a ".RAW" one (the
// extension taken without regard to letter case); telemetry and coordinates alone do not
// tell.
std::optional<GroundSystem> GroundSystemOfFlight(FileKind kind, std::string_view fileName);

// The file kind as the flight dialog's entry names it: "АВК-АП (TAE3)", "МАРЛ и Вектор
// (TAE03, TAE3)", "Первичные данные (RAW)", "Сырые данные (TU, CRD)".
std::string_view FileKindName(FileKind kind);

} // namespace vkt
