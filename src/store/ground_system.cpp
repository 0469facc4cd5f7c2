#include "store/ground_system.h"

#include "store/misc_lib.h"

#include <algorithm>

namespace vkt {

namespace {

struct GroundSystemNames {
    GroundSystem system;
    std::string_view name;
    std::string_view code;
};

constexpr std::array<GroundSystemNames, 4> Names{{
    {GroundSystem::AvkAp, "АВК-АП", "АВК-АП"},
    {GroundSystem::MarlVektor, "МАРЛ и Вектор", "МАРЛ/Вектор"},
    {GroundSystem::AvkM, "АВК-М", "АВК-М"},
    {GroundSystem::AvkLot, "АВК-ЛОТ", "АВК-ЛОТ"},
}};

const GroundSystemNames& NamesOf(GroundSystem system) {
    for (const GroundSystemNames& names : Names)
        if (names.system == system)
            return names;
    return Names.front(); // not reached: every system has its row
}

} // namespace

std::string_view GroundSystemName(GroundSystem system) {
    return NamesOf(system).name;
}

std::string_view GroundSystemCode(GroundSystem system) {
    return NamesOf(system).code;
}

std::optional<GroundSystem> GroundSystemOfCode(std::string_view code) {
    for (const GroundSystemNames& names : Names)
        if (names.code == code)
            return names.system;
    return std::nullopt;
}

std::optional<GroundSystem> GroundSystemOfFlight(FileKind kind, std::string_view fileName) {
    switch (kind) {
    case FileKind::AvkAp:
        return GroundSystem::AvkAp;
    case FileKind::MarlVektor:
        return GroundSystem::MarlVektor;
    case FileKind::Raw:
        return UpperAscii(fileName.substr(std::min(fileName.rfind('.'), fileName.size()))) ==
                       ".RAWDATA"
                   ? GroundSystem::AvkAp
                   : GroundSystem::MarlVektor;
    case FileKind::TuCrd:
        break;
    }
    return std::nullopt;
}

std::string_view FileKindName(FileKind kind) {
    switch (kind) {
    case FileKind::AvkAp:
        return "АВК-АП (TAE3)";
    case FileKind::MarlVektor:
        return "МАРЛ и Вектор (TAE03, TAE3)";
    case FileKind::Raw:
        return "Первичные данные (RAW)";
    case FileKind::TuCrd:
        break;
    }
    return "Сырые данные (TU, CRD)";
}

} // namespace vkt
