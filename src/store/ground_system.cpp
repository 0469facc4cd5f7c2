#include "store/ground_system.h"

#include "store/misc_lib.h"

#include <algorithm>

namespace vkt {

namespace {

struct GroundSystemNames {
    GroundSystem system;
    std::string_view name;
};

constexpr std::array<GroundSystemNames, 4> Names{{
    {GroundSystem::AvkAp, "АВК-АП"},
    {GroundSystem::MarlVektor, "МАРЛ и Вектор"},
    {GroundSystem::AvkM, "АВК-М"},
    {GroundSystem::AvkLot, "АВК-ЛОТ"},
}};

} // namespace

std::string_view GroundSystemName(GroundSystem system) {
    for (const auto& [each, name] : Names)
        if (each == system)
            return name;
    return {};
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
