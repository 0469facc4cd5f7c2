#include "diagram/index_rows.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

const IndexRow* Row(const std::vector<IndexRow>& rows, const std::string& quantity, int nth = 0) {
    for (const IndexRow& row : rows)
        if (row.quantity == quantity && nth-- == 0)
            return &row;
    return nullptr;
}

SoundingAnalysis Analysis() {
    SoundingAnalysis analysis;
    analysis.levels = 120;
    analysis.surface = SurfacePoint{1003.4, 150, 12.25, std::nullopt};
    analysis.surfaceBased.cape = 1234.4;
    analysis.surfaceBased.cin = -0.01;
    analysis.surfaceBased.lcl = LevelPoint{912.35, 960.4, 8.04};
    analysis.tropopauses = {{226.3, 11000, -56.5}, {90, 17000, -60}};
    analysis.notes = {"mixed-layer parcel: no dew point in the lowest 100 hPa",
                      "surface-based parcel: still warmer than the air at the sounding's top: "
                      "no EL, CAPE up to the top",
                      "no wind at 850 or 500 hPa: no SWEAT"};
    return analysis;
}

TEST(IndexRows, ValuesCarryUnitsAndMissingOnesTheirNote) {
    const SoundingAnalysis analysis = Analysis();
    const auto rows = IndexRows(analysis, nullptr);
    const IndexRow* cape = Row(rows, "CAPE");
    ASSERT_NE(cape, nullptr);
    EXPECT_EQ(cape->unit, "Дж/кг");
    EXPECT_EQ(cape->primary.text, "1234");
    EXPECT_TRUE(cape->primary.note.empty());
    EXPECT_EQ(Row(rows, "CIN")->primary.text, "0"); // not "-0"
    EXPECT_EQ(Row(rows, "LCL: p")->primary.text, "912.4");
    EXPECT_EQ(Row(rows, "Td")->primary.text, MissingValue);
    const IndexRow* sweat = Row(rows, "SWEAT");
    EXPECT_EQ(sweat->primary.text, MissingValue);
    EXPECT_EQ(sweat->primary.note, "no wind at 850 or 500 hPa: no SWEAT");
    // The mixed-layer parcel's CAPE is the second CAPE row; its note names that parcel.
    EXPECT_EQ(Row(rows, "CAPE", 1)->primary.note,
              "mixed-layer parcel: no dew point in the lowest 100 hPa");
    // The surface parcel's missing EL is told by the note that names it, not the others.
    EXPECT_EQ(Row(rows, "EL: p")->primary.note,
              "surface-based parcel: still warmer than the air at the sounding's top: no EL, "
              "CAPE up to the top");
    EXPECT_EQ(Row(rows, "Уровень 0 °C 1")->primary.note, "температура не переходит через 0 °C");
    EXPECT_EQ(Row(rows, "Тропопауза 2: H")->primary.text, "17000");
}

TEST(IndexRows, SecondColumnForTheSecondaryAndTabSeparatedCopy) {
    const SoundingAnalysis primary = Analysis();
    SoundingAnalysis secondary;
    secondary.tropopauses = {{250, 10500, -50}};
    secondary.notes = {"fewer than two usable levels: nothing to analyse"};
    const auto rows = IndexRows(primary, &secondary);
    // As many tropopause rows as the analysis with the most.
    const IndexRow* second = Row(rows, "Тропопауза 2: p");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->primary.text, "90.0");
    EXPECT_EQ(second->secondary.text, MissingValue);
    EXPECT_EQ(second->secondary.note, "тропопауза не найдена (критерий ВМО)");
    EXPECT_EQ(Row(rows, "Уровней в анализе")->secondary.text, "0");
    EXPECT_EQ(Row(rows, "T")->secondary.note, "fewer than two usable levels: nothing to analyse");
    const std::string text = IndexRowsText(rows, IndexValueHeads(true, true));
    EXPECT_EQ(text.substr(0, text.find('\n')), "Величина\tЕдиницы\tПервичный\tВторичный");
    // A secondary flight alone fills the first value column under its own name.
    const std::string alone =
        IndexRowsText(IndexRows(secondary, nullptr), IndexValueHeads(false, true));
    EXPECT_EQ(alone.substr(0, alone.find('\n')), "Величина\tЕдиницы\tВторичный");
    EXPECT_NE(text.find("\nCAPE\tДж/кг\t1234\t—\n"), std::string::npos) << text;
}

TEST(IndexRows, TheChosenParcelFillsItsColumnOnTheSurfaceParcelsRowsAlone) {
    const SoundingAnalysis primary = Analysis();
    ParcelResult chosen;
    chosen.path = {{850, 10}, {700, 2}};
    chosen.lcl = LevelPoint{780.04, 2200, 4.5};
    chosen.cape = 55.6;
    chosen.notes = {"no LFC: the parcel stays colder than the air"};
    const auto rows = IndexRows(primary, nullptr, &chosen);
    EXPECT_EQ(Row(rows, "Приземная частица")->chosen.text, "от 850.0 гПа");
    EXPECT_EQ(Row(rows, "LCL: p")->chosen.text, "780.0");
    EXPECT_EQ(Row(rows, "CAPE")->chosen.text, "56");
    EXPECT_EQ(Row(rows, "LFC: p")->chosen.text, MissingValue);
    EXPECT_EQ(Row(rows, "LFC: p")->chosen.note, "no LFC: the parcel stays colder than the air");
    // The mixed-layer parcel's rows and the indices stay empty in that column.
    EXPECT_EQ(Row(rows, "CAPE", 1)->chosen.text, "");
    EXPECT_EQ(Row(rows, "Индекс K")->chosen.text, "");
    const std::string text = IndexRowsText(rows, IndexValueHeads(true, false), true);
    EXPECT_EQ(text.substr(0, text.find('\n')), "Величина\tЕдиницы\tПервичный\tВыбранная частица");
    EXPECT_NE(text.find("\nCAPE\tДж/кг\t1234\t56\n"), std::string::npos) << text;
}

} // namespace
} // namespace vkt
