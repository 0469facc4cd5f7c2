/*
 * Checks how a flight's ground system is chosen from its file kind and name, and how each system's
 * name is spelled.
 */
#include "store/ground_system.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

// The same .TAE3 name gives either system, so there the kind alone decides. For a raw flight
// .rawdata means АВК-АП, while .RAW and a name with no extension mean МАРЛ. A TU flight has no
// system.
TEST(GroundSystemOfFlight, FollowsTheKindAndForARawFlightItsExtension) {
    const struct {
        FileKind kind;
        const char* file;
        std::optional<GroundSystem> system;
    } cases[] = {
        {FileKind::AvkAp, "20090101-1200.TAE3", GroundSystem::AvkAp},
        {FileKind::MarlVektor, "20090101-1200.TAE3", GroundSystem::MarlVektor},
        {FileKind::Raw, "20090101-1200.rawdata", GroundSystem::AvkAp},
        {FileKind::Raw, "20090101-1200.RAW", GroundSystem::MarlVektor},
        {FileKind::Raw, "RAWDATA", GroundSystem::MarlVektor}, // a name, not an extension
        {FileKind::TuCrd, "20090101-1200.TU", std::nullopt},
    };
    for (const auto& [kind, file, system] : cases)
        EXPECT_EQ(GroundSystemOfFlight(kind, file), system) << file;
}

TEST(GroundSystemName, SpelledAsTheFlightDialogsSpellThem) {
    EXPECT_EQ(GroundSystemName(GroundSystem::MarlVektor), "МАРЛ и Вектор");
    EXPECT_EQ(GroundSystemName(GroundSystem::AvkLot), "АВК-ЛОТ");
    // Covers the systems whose spelling isn't compared above.
    for (GroundSystem system : AllGroundSystems)
        EXPECT_FALSE(GroundSystemName(system).empty());
}

} // namespace
} // namespace vkt
