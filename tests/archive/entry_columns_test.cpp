#include "archive/entry_columns.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vkt {
namespace {

const EntryColumn& Column(std::string_view key) {
    const auto columns = EntryColumns();
    return *std::find_if(columns.begin(), columns.end(),
                         [key](const EntryColumn& column) { return column.key == key; });
}

// The window names the kind as the flight dialogs do; the command line keeps its codes.
TEST(EntryColumns, WindowShowsTheKindByNameAndTheCommandLineByCode) {
    const struct {
        FlightKind kind;
        const char* code;
        const char* name;
    } cases[] = {
        {FlightKind::AvkApTae3, "avk-ap-tae3", "АВК-АП (TAE3)"},
        {FlightKind::MarlVektorTae, "marl-vektor-tae", "МАРЛ и Вектор (TAE03, TAE3)"},
        {FlightKind::TuCrd, "tu-crd", "Сырые данные (TU, CRD)"},
        {FlightKind::AvkMKn, "avk-m-kn", "АВК-М (KN)"},
        {FlightKind::AvkLotEdt, "avk-lot-edt", "АВК-ЛОТ (EDT)"},
    };
    const EntryColumn& kind = Column("kind");
    for (const auto& [flightKind, code, name] : cases) {
        ArchiveEntry entry;
        entry.kind = flightKind;
        EXPECT_EQ(std::get<std::string>(kind.value(entry)), code);
        EXPECT_EQ(std::get<std::string>(ShownValue(kind, entry)), name);
    }
    ArchiveEntry entry;
    EXPECT_EQ(ShownValue(Column("levels"), entry), Column("levels").value(entry));
}

TEST(EntryColumns, WindowShowsTheGroundSystemByTheDialogsName) {
    const EntryColumn& system = Column("groundSystem");
    ArchiveEntry entry;
    entry.groundSystem = "МАРЛ/Вектор"; // the command line's code, as the cache keeps it
    EXPECT_EQ(std::get<std::string>(system.value(entry)), "МАРЛ/Вектор");
    EXPECT_EQ(std::get<std::string>(ShownValue(system, entry)), "МАРЛ и Вектор");
    entry.groundSystem.clear(); // telemetry only: no system, in either
    EXPECT_EQ(ShownValue(system, entry), EntryValue());
}

} // namespace
} // namespace vkt
