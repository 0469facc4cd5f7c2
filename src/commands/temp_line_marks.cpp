#include "commands/temp_line_marks.h"

#include "commands/temp_number_text.h"
#include "temp/flight_values.h"
#include "temp/temp_quantity_names.h"

#include <map>
#include <string_view>

namespace vkt {

namespace {

std::string Value(const std::optional<double>& value) {
    return value ? TempNumberText(*value) : std::string("нет");
}

std::string Note(const TempMismatch& m) {
    std::string note;
    if (m.p)
        note = TempNumberText(*m.p) + " гПа, ";
    note += std::string(TempQuantityName(m.quantity)) + ": в КН-04 " + Value(m.coded) +
            ", в выпуске " + Value(m.flight);
    return note;
}

// Russian plural of a count: 1 расхождение, 2 расхождения, 5 расхождений.
std::string Counted(std::size_t n, std::string_view one, std::string_view few,
                    std::string_view many) {
    const std::size_t lastTwo = n % 100;
    const std::size_t last = n % 10;
    const std::string_view word = lastTwo >= 11 && lastTwo <= 14 ? many
                                  : last == 1                    ? one
                                  : last >= 2 && last <= 4       ? few
                                                                 : many;
    return std::to_string(n) + " " + std::string(word);
}

} // namespace

std::vector<TempLineMark> TempLineMarks(const FlightTemp& temp,
                                        const std::optional<Sounding>& flight) {
    std::map<std::size_t, TempLineMark> byLine;
    const auto markOf = [&](const GroupPlace& place) -> TempLineMark& {
        const std::size_t line = temp.firstLine + static_cast<std::size_t>(place.line);
        TempLineMark& mark = byLine[line];
        mark.line = line;
        return mark;
    };
    for (const TempMismatch& m : temp.mismatches) {
        TempLineMark& mark = markOf(m.place);
        mark.mismatch = true;
        mark.notes.push_back(Note(m));
        if (mark.height || !m.p || !flight)
            continue;
        if (const auto values = FlightValuesAt(*flight, *m.p)) {
            mark.height = values->z;
            mark.p = m.p;
        }
    }
    for (const TempProblem& problem : temp.message.problems)
        markOf(problem.place).notes.push_back("группа «" + problem.text + "»: " + problem.reason);
    std::vector<TempLineMark> marks;
    marks.reserve(byLine.size());
    for (auto& [line, mark] : byLine)
        marks.push_back(std::move(mark));
    return marks;
}

std::string TempSummary(const FlightTemp& temp) {
    std::string summary = "КН-04: ";
    // A text without any part TTAA to TTDD checks nothing, so it cannot agree either.
    if (temp.message.parts.empty() && temp.message.problems.empty())
        return summary + "частей TTAA, TTBB, TTCC, TTDD нет";
    if (!temp.mismatches.empty())
        summary += Counted(temp.mismatches.size(), "расхождение", "расхождения", "расхождений");
    else if (!temp.flightLevels)
        summary += "не с чем сравнить — уровни выпуска не прочитаны";
    else if (temp.rows.empty())
        summary += "не с чем сравнить — в сообщении нет уровней";
    else if (!temp.compared)
        summary += "не с чем сравнить — ни один уровень не сравнён";
    else
        summary += "совпадает с выпуском";
    if (!temp.message.problems.empty())
        summary += ", " + Counted(temp.message.problems.size(), "группа не разобрана",
                                  "группы не разобраны", "групп не разобрано");
    return summary;
}

} // namespace vkt
