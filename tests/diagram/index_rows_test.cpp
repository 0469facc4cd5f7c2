#include "diagram/index_rows.h"

#include "diagram/analysis_words.h"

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
    analysis.notes = {
        {NoteReason::MixedLayerNotSpanned, "mixed-layer parcel: ...", 0,
         NoteSubject::MixedLayerParcel},
        {NoteReason::WarmerAtTop, "surface-based parcel: ...", 0, NoteSubject::SurfaceBasedParcel},
        {NoteReason::NoWindForSweat, "no wind at 850 or 500 hPa: no SWEAT"}};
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
    EXPECT_EQ(sweat->primary.note, "нет ветра на 850 или 500 гПа: нет индекса SWEAT");
    // The mixed-layer parcel's CAPE is the second CAPE row; its note names that parcel.
    EXPECT_EQ(Row(rows, "CAPE", 1)->primary.note,
              "частица перемешанного слоя: температура и точка росы не охватывают нижние 100 гПа");
    // The surface parcel's missing EL is told by the note of that reason, not the others.
    EXPECT_EQ(Row(rows, "EL: p")->primary.note,
              "приземная частица: частица теплее воздуха и на верхней границе зондирования: нет "
              "EL, CAPE до верхней границы");
    EXPECT_EQ(Row(rows, "Уровень 0 °C 1")->primary.note, "температура не переходит через 0 °C");
    EXPECT_EQ(Row(rows, "Тропопауза 2: H")->primary.text, "17000");
}

TEST(IndexRows, SecondColumnForTheSecondaryAndTabSeparatedCopy) {
    const SoundingAnalysis primary = Analysis();
    SoundingAnalysis secondary;
    secondary.tropopauses = {{250, 10500, -50}};
    secondary.notes = {{NoteReason::FewerThanTwoLevels, "fewer than two usable levels"}};
    const auto rows = IndexRows(primary, &secondary);
    // As many tropopause rows as the analysis with the most.
    const IndexRow* second = Row(rows, "Тропопауза 2: p");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->primary.text, "90.0");
    EXPECT_EQ(second->secondary.text, MissingValue);
    EXPECT_EQ(second->secondary.note, "тропопауза не найдена (критерий ВМО)");
    EXPECT_EQ(Row(rows, "Уровней в анализе")->secondary.text, "0");
    EXPECT_EQ(Row(rows, "T")->secondary.note,
              "меньше двух пригодных уровней: анализировать нечего");
    const std::string text = IndexRowsText(rows, IndexValueHeads(true, true));
    EXPECT_EQ(text.substr(0, text.find('\n')), "Величина\tЕдиницы\tПервичный\tВторичный");
    // A secondary flight alone fills the first value column under its own name.
    const std::string alone =
        IndexRowsText(IndexRows(secondary, nullptr), IndexValueHeads(false, true));
    EXPECT_EQ(alone.substr(0, alone.find('\n')), "Величина\tЕдиницы\tВторичный");
    EXPECT_NE(text.find("\nCAPE\tДж/кг\t1234\t—\n"), std::string::npos) << text;
}

// Every reason reads in Russian (no English text of the CLI shows through), with its
// subject and the number it names.
TEST(AnalysisWords, EveryReasonIsWordedInRussian) {
    for (int r = 0; r <= static_cast<int>(NoteReason::ComparisonStopped); ++r) {
        const AnalysisNote note{static_cast<NoteReason>(r), "english text", 850.0};
        const std::string words = NoteInRussian(note);
        EXPECT_EQ(words.find("english"), std::string::npos) << r;
        EXPECT_FALSE(words.empty()) << r;
    }
    EXPECT_EQ(NoteInRussian({NoteReason::NoDewPointAtLevel, "", 700.0}),
              "нет точки росы на 700 гПа");
    EXPECT_EQ(NoteInRussian({NoteReason::NoLfc, "", 0, NoteSubject::MostUnstableParcel}),
              "наиболее неустойчивая частица: нет уровня свободной конвекции: частица холоднее "
              "воздуха, CAPE и CIN равны 0");
    EXPECT_EQ(MethodInRussian().find("Romps"), std::string_view::npos);
}

// The index rows in one unit: the lifted and Showalter indices are temperature
// differences in °C like the other indices.
TEST(IndexRows, IndicesAreInDegreesCelsius) {
    const auto rows = IndexRows(Analysis(), nullptr);
    for (const char* name : {"Индекс LI", "Индекс Showalter", "Индекс K",
                             "Индекс VT (вертикальная сумма)", "Индекс TT (общая сумма)"}) {
        const IndexRow* row = Row(rows, name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->unit, "°C") << name;
    }
}

TEST(IndexRows, TheChosenParcelFillsItsColumnOnTheSurfaceParcelsRowsAlone) {
    const SoundingAnalysis primary = Analysis();
    ParcelResult chosen;
    chosen.path = {{850, 10}, {700, 2}};
    chosen.lcl = LevelPoint{780.04, 2200, 4.5};
    chosen.cape = 55.6;
    chosen.notes = {{NoteReason::NoLfc, "no LFC: the parcel stays colder than the air"}};
    const auto rows = IndexRows(primary, nullptr, &chosen);
    EXPECT_EQ(Row(rows, "Приземная частица")->chosen.text, "от 850.0 гПа");
    EXPECT_EQ(Row(rows, "LCL: p")->chosen.text, "780.0");
    EXPECT_EQ(Row(rows, "CAPE")->chosen.text, "56");
    EXPECT_EQ(Row(rows, "LFC: p")->chosen.text, MissingValue);
    EXPECT_EQ(Row(rows, "LFC: p")->chosen.note,
              "нет уровня свободной конвекции: частица холоднее воздуха, CAPE и CIN равны 0");
    // The mixed-layer parcel's rows and the indices stay empty in that column.
    EXPECT_EQ(Row(rows, "CAPE", 1)->chosen.text, "");
    EXPECT_EQ(Row(rows, "Индекс K")->chosen.text, "");
    const std::string text = IndexRowsText(rows, IndexValueHeads(true, false), true);
    EXPECT_EQ(text.substr(0, text.find('\n')), "Величина\tЕдиницы\tПервичный\tВыбранная частица");
    EXPECT_NE(text.find("\nCAPE\tДж/кг\t1234\t56\n"), std::string::npos) << text;
}

} // namespace
} // namespace vkt
