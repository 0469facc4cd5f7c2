#include "commands/temp_line_marks.h"

#include "flight_session.h"

namespace vkt {
namespace {

class TempLineMarksTest : public FlightSession {};

TEST_F(TempLineMarksTest, LineOfTheWrongTemperatureCarriesItsNoteAndHeight) {
    LoadPrimary("temp/20081230-0630.TAE03", 2);
    const auto& temp = session_->PrimaryTemp();
    ASSERT_TRUE(temp);
    const auto marks = TempLineMarks(*temp, session_->Analyses().primarySounding);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].line, temp->firstLine + 3);
    EXPECT_TRUE(marks[0].mismatch);
    ASSERT_EQ(marks[0].notes.size(), 1u);
    EXPECT_EQ(marks[0].notes[0], "700 гПа, температура: в КН-04 8.2, в выпуске -8.1");
    ASSERT_TRUE(marks[0].height);
    EXPECT_NEAR(*marks[0].height, 2960, 0.01);
    EXPECT_EQ(TempSummary(*temp), "КН-04: 1 расхождение");
}

TEST(TempSummaryText, AgreementAndRussianPlurals) {
    FlightTemp temp;
    EXPECT_EQ(TempSummary(temp), "КН-04: частей TTAA, TTBB, TTCC, TTDD нет");
    temp.message.parts.push_back(TempPart{});
    temp.flightLevels = true;
    temp.rows.push_back({});
    temp.compared = true;
    EXPECT_EQ(TempSummary(temp), "КН-04: совпадает с выпуском");
    const std::pair<std::size_t, const char*> cases[] = {
        {2, "КН-04: 2 расхождения"},   {5, "КН-04: 5 расхождений"},   {11, "КН-04: 11 расхождений"},
        {21, "КН-04: 21 расхождение"}, {24, "КН-04: 24 расхождения"},
    };
    for (const auto& [n, text] : cases) {
        temp.mismatches.assign(n, TempMismatch{});
        EXPECT_EQ(TempSummary(temp), text);
    }
    temp.message.problems.assign(1, TempProblem{});
    EXPECT_EQ(TempSummary(temp), "КН-04: 24 расхождения, 1 группа не разобрана");
}

// Agreement is said only when a level of the message was held against the flight.
TEST(TempSummaryText, NothingComparedIsNeverAgreement) {
    struct Case {
        bool flightLevels;
        bool rows;
        bool compared;
        const char* summary;
    };
    const Case cases[] = {
        {false, true, false, "КН-04: не с чем сравнить — уровни выпуска не прочитаны"},
        {true, false, false, "КН-04: не с чем сравнить — в сообщении нет уровней"},
        {true, true, false, "КН-04: не с чем сравнить — ни один уровень не сравнён"},
        {true, true, true, "КН-04: совпадает с выпуском"},
    };
    for (const Case& c : cases) {
        FlightTemp temp;
        temp.message.parts.push_back(TempPart{});
        temp.flightLevels = c.flightLevels;
        if (c.rows)
            temp.rows.push_back({});
        temp.compared = c.compared;
        EXPECT_EQ(TempSummary(temp), c.summary);
    }
}

TEST(TempLineMarksOfProblems, UndecodableGroupMarksItsLineWithoutHeight) {
    FlightTemp temp;
    temp.firstLine = 10;
    temp.message.problems.push_back({{'A', 8, 2, 6}, "1X028", "группа не из пяти цифр"});
    const auto marks = TempLineMarks(temp, std::nullopt);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].line, 12u);
    EXPECT_FALSE(marks[0].mismatch);
    EXPECT_EQ(marks[0].notes[0], "группа «1X028»: группа не из пяти цифр");
    EXPECT_FALSE(marks[0].height);
}

} // namespace
} // namespace vkt
