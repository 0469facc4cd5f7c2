// The table of the КН-04 check as the operator reads it on "Первичный".
#include "commands/temp_check_table.h"

#include "flight_session.h"

namespace vkt {
namespace {

using Column = TempTableColumn;

std::vector<std::string> CellsOf(const std::vector<TempTableRow>& rows, Column column) {
    std::vector<std::string> cells;
    for (const TempTableRow& row : rows)
        cells.push_back(row.Cell(column));
    return cells;
}

class TempCheckTableTest : public FlightSession {
protected:
    std::vector<TempTableRow> Rows() {
        const auto& temp = session_->PrimaryTemp();
        EXPECT_TRUE(temp);
        if (!temp)
            return {};
        return TempTableRows(*temp, session_->PrimaryLines(), session_->Analyses().primarySounding);
    }
};

// The fixture's message codes 700 hPa at 8.2 °C where the flight has -8.1 °C.
TEST_F(TempCheckTableTest, EveryLevelInMessageOrderWithItsValuesAndVerdict) {
    LoadPrimary("temp/20081230-0630.TAE03", 2);
    const std::vector<TempTableRow> rows = Rows();
    const std::vector<std::string> groups = {
        "99005", "00152", "92800", "85470", "70960", "50547", "40705", // TTAA
        "00005", "11960", "22900", "33780", "44600", "55450",          // TTBB
        "00005", "11960", "22900", "33780", "44600", "55450"};         // 21212
    EXPECT_EQ(CellsOf(rows, Column::Group), groups);

    struct Case {
        std::size_t row;
        const char* part;
        const char* level;
        const char* kind;
        TempTableRowState state;
        std::array<const char*, 3> t;    // coded, flight, difference
        std::array<const char*, 3> wind; // coded, flight, difference
        const char* verdict;
        double height;
    };
    const Case cases[] = {
        {0,
         "TTAA",
         "1005 гПа",
         "у земли",
         TempTableRowState::Agrees,
         {"10.4", "10.4", "0"},
         {"180/3", "180/3", "0/0"},
         "совпадает",
         110},
        {4,
         "TTAA",
         "700 гПа",
         "стандартный",
         TempTableRowState::Disagrees,
         {"8.2", "-8.1", "+16.3"},
         {"240/15", "240/15", "0/0"},
         "расходится: температура",
         2960},
        {12,
         "TTBB",
         "450 гПа",
         "особая точка",
         TempTableRowState::Agrees,
         {"-28.7", "-28.7", "0"},
         {"", "252/24", ""},
         "совпадает",
         6230},
        {18,
         "TTBB",
         "450 гПа",
         "ветер",
         TempTableRowState::Agrees,
         {"", "-28.7", ""},
         {"250/24", "252/24", "-2/0"},
         "совпадает",
         6230},
    };
    ASSERT_EQ(rows.size(), groups.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const TempTableRow& row = rows[c.row];
        EXPECT_EQ(row.Cell(Column::Part), c.part);
        EXPECT_EQ(row.Cell(Column::Level), c.level);
        EXPECT_EQ(row.Cell(Column::Kind), c.kind);
        EXPECT_EQ(row.state, c.state);
        EXPECT_EQ(row.Cell(Column::CodedT), c.t[0]);
        EXPECT_EQ(row.Cell(Column::FlightT), c.t[1]);
        EXPECT_EQ(row.Cell(Column::DifferenceT), c.t[2]);
        EXPECT_EQ(row.Cell(Column::CodedWind), c.wind[0]);
        EXPECT_EQ(row.Cell(Column::FlightWind), c.wind[1]);
        EXPECT_EQ(row.Cell(Column::DifferenceWind), c.wind[2]);
        EXPECT_EQ(row.Cell(Column::Verdict), c.verdict);
        ASSERT_TRUE(row.height);
        EXPECT_NEAR(*row.height, c.height, 0.01);
    }
}

// Without the flight's levels nothing is compared, and a group that could not be
// decoded has a row of its own where it stands in the message.
TEST(TempCheckTableRows, UndecodedGroupStandsInItsPlaceAndUncheckedLevelsSayWhy) {
    const std::vector<std::string> lines = {"ПРОТОКОЛ", "TTAA 30064 27612 99005 10433 18003",
                                            "00152 10037 18504 77A99 88999="};
    FlightTemp temp = DecodeFlightTemp(lines, 1);
    CheckFlightTemp(temp, std::nullopt, std::nullopt, "20081230-0630.TAE03");
    const std::vector<TempTableRow> rows = TempTableRows(temp, lines, std::nullopt);
    ASSERT_EQ(CellsOf(rows, Column::Group), (std::vector<std::string>{"99005", "00152", "77A99"}));
    for (std::size_t i : {0u, 1u}) {
        EXPECT_EQ(rows[i].state, TempTableRowState::Unchecked);
        EXPECT_EQ(rows[i].Cell(Column::Verdict), "не проверено: уровни выпуска не прочитаны");
        EXPECT_EQ(rows[i].Cell(Column::FlightT), "");
        EXPECT_FALSE(rows[i].height);
    }
    EXPECT_EQ(rows[1].Cell(Column::CodedZ), "152");
    const TempTableRow& problem = rows[2];
    EXPECT_EQ(problem.state, TempTableRowState::Problem);
    EXPECT_EQ(problem.Cell(Column::Part), "TTAA");
    ASSERT_EQ(temp.message.problems.size(), 1u);
    EXPECT_EQ(problem.Cell(Column::Verdict), temp.message.problems[0].reason);
    EXPECT_EQ(problem.Cell(Column::Level), "");
    EXPECT_FALSE(problem.height);
}

// What the message gets wrong as a whole has a row too, where the operator reads it: a
// day that is not the flight's at its group, a standard surface left out (925 hPa) before
// the group that follows, with the flight's height there to mark and no group of its own.
TEST(TempCheckTableRows, DisagreementsOfTheWholeMessageStandWhereTheyBelong) {
    const std::vector<std::string> lines = {"TTAA 31061 27612 99005 10433 18003",
                                            "00152 10037 18504 85470 00657 22010="};
    Sounding sounding;
    sounding.levels = {{1005, 110, 10.4, 7.1, 80, 180, 3},
                       {1000, 152, 10.0, 6.3, 78, 185, 4},
                       {925, 800, 5.2, 0.2, 70, 200, 8},
                       {850, 1470, 0.6, -6.4, 60, 220, 10}};
    FlightTemp temp = DecodeFlightTemp(lines, 0);
    CheckFlightTemp(temp, sounding, std::nullopt, "20081230-0630.TAE03");
    const std::vector<TempTableRow> rows = TempTableRows(temp, lines, sounding);
    EXPECT_EQ(CellsOf(rows, Column::Group),
              (std::vector<std::string>{"31061", "99005", "00152", "", "85470"}));
    EXPECT_EQ(CellsOf(rows, Column::Level),
              (std::vector<std::string>{"", "1005 гПа", "1000 гПа", "925 гПа", "850 гПа"}));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].state, TempTableRowState::Disagrees);
    EXPECT_EQ(rows[0].Cell(Column::Kind), "день");
    EXPECT_EQ(rows[0].Cell(Column::Verdict), "расходится: в КН-04 31, в выпуске 30");
    EXPECT_FALSE(rows[0].height);
    EXPECT_EQ(rows[3].state, TempTableRowState::Disagrees);
    EXPECT_EQ(rows[3].Cell(Column::Kind), "стандартный");
    EXPECT_EQ(rows[3].Cell(Column::Verdict), "расходится: в КН-04 нет");
    EXPECT_EQ(rows[3].Cell(Column::FlightZ), "800");
    ASSERT_TRUE(rows[3].height);
    EXPECT_NEAR(*rows[3].height, 800, 0.01);
}

// The pressure has no column of its own: a surface pressure that is not the flight's
// names both values in the verdict; a significant level outside the flight and a
// standard surface above it say why they disagree.
TEST(TempCheckTableRows, PressureThatDisagreesSaysHow) {
    const std::vector<std::string> lines = {
        "TTAA 30061 27612 99012 10433 18003",
        "00152 10037 18504 92800 05250 20008=", "TTBB 30060 27612 00012 10433 11900 07241="};
    Sounding sounding;
    sounding.levels = {{1005, 110, 10.4, 7.1, 80, 180, 3}, {1000, 152, 10.0, 6.3, 78, 185, 4}};
    FlightTemp temp = DecodeFlightTemp(lines, 0);
    CheckFlightTemp(temp, sounding, std::nullopt, "20081230-0630.TAE03");
    const std::vector<TempTableRow> rows = TempTableRows(temp, lines, sounding);
    const std::pair<const char*, const char*> cases[] = {
        {"99012", "расходится: давление (в КН-04 1012, в выпуске 1005)"},
        {"92800", "расходится: выше последнего уровня выпуска"},
        {"11900", "расходится: уровня нет в выпуске"},
    };
    for (const auto& [group, verdict] : cases) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const TempTableRow& r) {
            return r.Cell(Column::Group) == group;
        });
        ASSERT_NE(row, rows.end()) << group;
        EXPECT_EQ(row->state, TempTableRowState::Disagrees) << group;
        EXPECT_EQ(row->Cell(Column::Verdict), verdict);
    }
}

// A difference keeps its sign, one that rounds to nothing reads "0", and a wind with
// one half compared shows the other as "—".
TEST(TempCheckTableRows, DifferencesKeepTheirSign) {
    struct Case {
        std::optional<double> t;
        std::optional<double> dir;
        std::optional<double> speed;
        const char* tText;
        const char* windText;
    };
    const Case cases[] = {
        {-0.04, {}, 1.5, "0", "—/+1.5"},
        {0.26, -10, {}, "+0.3", "-10/—"},
        {-16.3, 0, 0, "-16.3", "0/0"},
        {{}, {}, {}, "", ""},
    };
    for (const Case& c : cases) {
        FlightTemp temp;
        TempCheckRow checked;
        checked.kind = "standard";
        checked.p = 500;
        checked.verdict = TempVerdict::Agrees;
        checked.difference.t = c.t;
        checked.difference.dir = c.dir;
        checked.difference.speed = c.speed;
        temp.rows.push_back(checked);
        const std::vector<TempTableRow> rows = TempTableRows(temp, {}, std::nullopt);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Cell(Column::DifferenceT), c.tText);
        EXPECT_EQ(rows[0].Cell(Column::DifferenceWind), c.windText);
    }
}

} // namespace
} // namespace vkt
