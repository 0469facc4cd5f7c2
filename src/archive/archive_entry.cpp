#include "archive/archive_entry.h"

#include "store/ground_system.h"

#include <array>
#include <tuple>

namespace vkt {

namespace {

constexpr std::array<std::pair<FlightKind, std::string_view>, 6> KindNames{{
    {FlightKind::AvkApTae3, "avk-ap-tae3"},
    {FlightKind::MarlVektorTae, "marl-vektor-tae"},
    {FlightKind::Raw, "raw"},
    {FlightKind::TuCrd, "tu-crd"},
    {FlightKind::AvkMKn, "avk-m-kn"},
    {FlightKind::AvkLotEdt, "avk-lot-edt"},
}};

} // namespace

std::optional<FileKind> PrimaryFileKind(FlightKind kind) {
    return FileKindOfFilterIndex(static_cast<int>(kind)); // the same numbers, 1 to 4
}

std::string_view FlightKindName(FlightKind kind) {
    for (const auto& [each, name] : KindNames)
        if (each == kind)
            return name;
    return {};
}

std::string FlightKindTitle(FlightKind kind) {
    if (const auto fileKind = PrimaryFileKind(kind))
        return std::string(FileKindName(*fileKind));
    const bool avkM = kind == FlightKind::AvkMKn;
    return std::string(GroundSystemName(avkM ? GroundSystem::AvkM : GroundSystem::AvkLot)) +
           (avkM ? " (KN)" : " (EDT)");
}

bool ArchiveOrder(const ArchiveEntry& a, const ArchiveEntry& b) {
    // An undated flight sorts after every dated one.
    return std::tuple(!a.launch, a.launch, a.mainFile) <
           std::tuple(!b.launch, b.launch, b.mainFile);
}

} // namespace vkt
