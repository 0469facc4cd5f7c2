#include "commands/temp_check_table.h"

#include "commands/temp_number_text.h"
#include "temp/flight_values.h"
#include "temp/temp_quantity_names.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vkt {

namespace {

using Column = TempTableColumn;

std::string_view KindText(std::string_view kind) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kinds{{
        {"surface", "у земли"},
        {"standard", "стандартный"},
        {"significant", "особая точка"},
        {"wind", "ветер"},
        {"tropopause", "тропопауза"},
        {"maxWind", "макс. ветер"},
    }};
    for (const auto& [key, text] : kinds)
        if (key == kind)
            return text;
    return TempQuantityName(kind); // "день", "срок" of the message as a whole
}

std::string Text(const std::optional<double>& value) {
    return value ? TempNumberText(*value) : std::string();
}

// A difference with its sign; one that rounds to nothing is "0".
std::string SignedText(const std::optional<double>& value) {
    if (!value)
        return {};
    if (std::round(*value * 10) == 0)
        return "0";
    std::string text = TempNumberText(*value);
    if (*value > 0)
        text.insert(text.begin(), '+');
    return text;
}

// Direction and speed as the wind group gives them, "270/12"; a missing half is "—".
std::string WindText(const std::optional<double>& dir, const std::optional<double>& speed,
                     std::string (*text)(const std::optional<double>&)) {
    if (!dir && !speed)
        return {};
    const auto half = [&](const std::optional<double>& value) {
        return value ? text(value) : std::string("—");
    };
    return half(dir) + "/" + half(speed);
}

void SetValues(TempTableRow& row, const TempLevelValues& values, std::array<Column, 4> columns,
               std::string (*text)(const std::optional<double>&)) {
    row.cells[static_cast<std::size_t>(columns[0])] = text(values.z);
    row.cells[static_cast<std::size_t>(columns[1])] = text(values.t);
    row.cells[static_cast<std::size_t>(columns[2])] = text(values.dd);
    row.cells[static_cast<std::size_t>(columns[3])] = WindText(values.dir, values.speed, text);
}

// The group that starts at the place in the message's lines, as written.
std::string GroupText(const std::vector<std::string>& lines, std::size_t firstLine,
                      const GroupPlace& place) {
    const std::size_t line = firstLine + static_cast<std::size_t>(place.line);
    if (line >= lines.size() || place.column < 0)
        return {};
    const std::string_view text = lines[line];
    const auto column = static_cast<std::size_t>(place.column);
    if (column >= text.size())
        return {};
    const std::size_t end = text.find_first_of(" \t\r=", column);
    return std::string(text.substr(column, end == std::string_view::npos ? end : end - column));
}

std::string PartText(const TempMessage& message, char part) {
    if (const TempPart* coded = message.Part(part))
        return coded->identifier;
    return part == '-' ? std::string() : std::string(1, part);
}

// "совпадает", "не проверено: уровни выпуска не прочитаны", "расходится: температура";
// a disagreement's reason mostly says "расходится" itself, "уровня нет в выпуске" not.
std::string VerdictCell(const TempCheckRow& row) {
    const std::string verdict(VerdictText(row.verdict));
    if (row.reason.empty())
        return verdict;
    if (row.reason.starts_with(verdict))
        return row.reason;
    return verdict + ": " + row.reason;
}

bool SamePlace(const GroupPlace& a, const GroupPlace& b) {
    return a.part == b.part && a.line == b.line && a.column == b.column;
}

// The pressure has no column: where the level's pressure group disagrees, the verdict
// carries both values, " (в КН-04 1012, в выпуске 1005)".
std::string PressureValues(const std::vector<TempMismatch>& mismatches, const GroupPlace& place) {
    for (const TempMismatch& m : mismatches)
        if (m.quantity == "p" && SamePlace(m.place, place) && m.coded && m.flight)
            return " (в КН-04 " + TempNumberText(*m.coded) + ", в выпуске " +
                   TempNumberText(*m.flight) + ")";
    return {};
}

TempTableRowState StateOf(TempVerdict verdict) {
    switch (verdict) {
    case TempVerdict::Agrees:
        return TempTableRowState::Agrees;
    case TempVerdict::Disagrees:
        return TempTableRowState::Disagrees;
    case TempVerdict::Unchecked:
        break;
    }
    return TempTableRowState::Unchecked;
}

struct PlacedRow {
    GroupPlace place;
    TempTableRow row;
};

std::optional<double> HeightAt(const std::optional<Sounding>& flight, double p) {
    if (!flight)
        return {};
    const auto values = FlightValuesAt(*flight, p);
    return values ? std::optional<double>(values->z) : std::nullopt;
}

PlacedRow LevelRow(const FlightTemp& temp, const TempCheckRow& checked,
                   const std::vector<std::string>& lines, const std::optional<Sounding>& flight) {
    TempTableRow row;
    row.state = StateOf(checked.verdict);
    row.cells[static_cast<std::size_t>(Column::Part)] = PartText(temp.message, checked.place.part);
    row.cells[static_cast<std::size_t>(Column::Group)] =
        GroupText(lines, temp.firstLine, checked.place);
    row.cells[static_cast<std::size_t>(Column::Level)] = TempNumberText(checked.p) + " гПа";
    row.cells[static_cast<std::size_t>(Column::Kind)] = std::string(KindText(checked.kind));
    SetValues(row, checked.coded,
              {Column::CodedZ, Column::CodedT, Column::CodedDd, Column::CodedWind}, Text);
    SetValues(row, checked.flight,
              {Column::FlightZ, Column::FlightT, Column::FlightDd, Column::FlightWind}, Text);
    SetValues(
        row, checked.difference,
        {Column::DifferenceZ, Column::DifferenceT, Column::DifferenceDd, Column::DifferenceWind},
        SignedText);
    row.cells[static_cast<std::size_t>(Column::Verdict)] =
        VerdictCell(checked) + PressureValues(temp.mismatches, checked.place);
    row.p = checked.p;
    row.height = HeightAt(flight, checked.p);
    return {checked.place, std::move(row)};
}

// "расходится: в КН-04 31, в выпуске 30", or "расходится: в КН-04 нет" for what the
// message leaves out (the level and the kind stand in their columns).
std::string MismatchVerdict(const TempMismatch& mismatch) {
    std::string text = std::string(VerdictText(TempVerdict::Disagrees)) + ": в КН-04 ";
    if (!mismatch.coded)
        return text + "нет";
    return text + TempNumberText(*mismatch.coded) + ", в выпуске " +
           (mismatch.flight ? TempNumberText(*mismatch.flight) : std::string("нет"));
}

// A disagreement of the message as a whole, at the group it names.
PlacedRow MessageMismatchRow(const FlightTemp& temp, const TempMismatch& mismatch,
                             const std::vector<std::string>& lines,
                             const std::optional<Sounding>& flight) {
    TempTableRow row;
    row.state = TempTableRowState::Disagrees;
    row.cells[static_cast<std::size_t>(Column::Part)] = PartText(temp.message, mismatch.place.part);
    if (mismatch.coded) // what the message leaves out has no group of its own
        row.cells[static_cast<std::size_t>(Column::Group)] =
            GroupText(lines, temp.firstLine, mismatch.place);
    if (mismatch.p) {
        row.cells[static_cast<std::size_t>(Column::Level)] = TempNumberText(*mismatch.p) + " гПа";
        row.p = mismatch.p;
        row.height = HeightAt(flight, *mismatch.p);
    }
    // The quantity "surface" is a standard surface, not the ground.
    row.cells[static_cast<std::size_t>(Column::Kind)] =
        std::string(KindText(mismatch.quantity == "surface" ? "standard" : mismatch.quantity));
    row.cells[static_cast<std::size_t>(Column::Verdict)] = MismatchVerdict(mismatch);
    if (mismatch.quantity == "surface")
        row.cells[static_cast<std::size_t>(Column::FlightZ)] = Text(mismatch.flight);
    return {mismatch.place, std::move(row)};
}

PlacedRow ProblemRow(const TempMessage& message, const TempProblem& problem) {
    TempTableRow row;
    row.state = TempTableRowState::Problem;
    row.cells[static_cast<std::size_t>(Column::Part)] = PartText(message, problem.place.part);
    row.cells[static_cast<std::size_t>(Column::Group)] = problem.text;
    row.cells[static_cast<std::size_t>(Column::Verdict)] = problem.reason;
    return {problem.place, std::move(row)};
}

} // namespace

std::vector<TempTableRow> TempTableRows(const FlightTemp& temp,
                                        const std::vector<std::string>& lines,
                                        const std::optional<Sounding>& flight) {
    std::vector<PlacedRow> placed;
    placed.reserve(temp.mismatches.size() + temp.rows.size() + temp.message.problems.size());
    // A surface left out stands before the group that follows where it belongs.
    for (const TempMismatch& mismatch : temp.mismatches)
        if (!InLevelRow(mismatch))
            placed.push_back(MessageMismatchRow(temp, mismatch, lines, flight));
    for (const TempCheckRow& checked : temp.rows)
        placed.push_back(LevelRow(temp, checked, lines, flight));
    for (const TempProblem& problem : temp.message.problems)
        placed.push_back(ProblemRow(temp.message, problem));
    std::stable_sort(placed.begin(), placed.end(), [](const PlacedRow& a, const PlacedRow& b) {
        return std::pair(a.place.line, a.place.column) < std::pair(b.place.line, b.place.column);
    });
    std::vector<TempTableRow> rows;
    rows.reserve(placed.size());
    for (PlacedRow& entry : placed)
        rows.push_back(std::move(entry.row));
    return rows;
}

std::string_view TempTableHeading(TempTableColumn column) {
    static constexpr std::array<std::string_view, TempTableColumns> headings{
        "Часть",    "Группа",       "Уровень",       "Вид",          "H, гпм\nКН-04", "H\nвыпуск",
        "H\nразн.", "T, °C\nКН-04", "T\nвыпуск",     "T\nразн.",     "D, °C\nКН-04",  "D\nвыпуск",
        "D\nразн.", "Ветер\nКН-04", "Ветер\nвыпуск", "Ветер\nразн.", "Сверка",
    };
    return headings[static_cast<std::size_t>(column)];
}

} // namespace vkt
