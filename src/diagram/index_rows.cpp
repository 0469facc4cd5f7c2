#include "diagram/index_rows.h"

#include "diagram/analysis_words.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <optional>
#include <tuple>

namespace vkt {
namespace {

// Which of the analysis's notes tell why a value is missing: those about the subject (a
// parcel; any when none) whose reason is one of the row's; else every note of the
// subject; else the absent text (a level that was looked for and not found); else every
// note.
using NoteTest = std::function<bool(const AnalysisNote&)>;

struct NoteRule {
    NoteTest names;
    std::optional<NoteSubject> subject;
    std::string absent;
};

NoteTest Reasons(std::vector<NoteReason> reasons) {
    return [reasons = std::move(reasons)](const AnalysisNote& note) {
        return std::find(reasons.begin(), reasons.end(), note.reason) != reasons.end();
    };
}

// A level the index needs that the sounding does not reach, or its dew point at one of
// the pressures.
NoteTest LevelsOrDewPoints(std::vector<double> dewPointPressures) {
    return [pressures = std::move(dewPointPressures)](const AnalysisNote& note) {
        return note.reason == NoteReason::LevelNotSpanned ||
               (note.reason == NoteReason::NoDewPointAtLevel &&
                std::find(pressures.begin(), pressures.end(), note.value) != pressures.end());
    };
}

NoteRule NotesNaming(std::vector<NoteReason> reasons) {
    return {Reasons(std::move(reasons)), std::nullopt, {}};
}

// What a row reads from an analysis: the value (none when missing) and its note.
struct RowSource {
    std::string quantity;
    std::string unit;
    int decimals = 1;
    NoteRule note;
    std::function<std::optional<double>(const SoundingAnalysis&)> value;
    bool surfaceParcel = false; // a row of the surface-based parcel
};

std::string Fixed(double value, int decimals) {
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0; // no "-0.0"
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Joined(const AnalysisNotes& notes) {
    std::string text;
    for (const AnalysisNote& note : notes) {
        text += (text.empty() ? "" : "\n");
        text += NoteInRussian(note);
    }
    return text;
}

template <class Keep> AnalysisNotes NotesWhere(const SoundingAnalysis& a, Keep keep) {
    AnalysisNotes notes;
    std::copy_if(a.notes.begin(), a.notes.end(), std::back_inserter(notes), keep);
    return notes;
}

std::string NoteAbout(const SoundingAnalysis& analysis, const NoteRule& rule) {
    const auto inScope = [&](const AnalysisNote& note) {
        return !rule.subject || note.subject == *rule.subject;
    };
    const auto names = [&](const AnalysisNote& note) {
        return inScope(note) && rule.names && rule.names(note);
    };
    if (const auto notes = NotesWhere(analysis, names); !notes.empty())
        return Joined(notes);
    if (rule.subject)
        if (const auto notes = NotesWhere(analysis, inScope); !notes.empty())
            return Joined(notes);
    if (!rule.absent.empty())
        return rule.absent;
    return analysis.notes.empty() ? "не вычисляется по этому зондированию" : Joined(analysis.notes);
}

IndexCell CellOf(const RowSource& source, const SoundingAnalysis& analysis) {
    if (const std::optional<double> value = source.value(analysis))
        return {Fixed(*value, source.decimals), {}};
    return {std::string(MissingValue), NoteAbout(analysis, source.note)};
}

using Getter = std::function<std::optional<double>(const SoundingAnalysis&)>;

void AddLevelRows(std::vector<RowSource>& rows, const std::string& name, const NoteRule& words,
                  std::function<const std::optional<LevelPoint>&(const SoundingAnalysis&)> level) {
    rows.push_back({name + ": p", "гПа", 1, words, [level](const SoundingAnalysis& a) {
                        const auto& point = level(a);
                        return point ? std::optional(point->p) : std::nullopt;
                    }});
    rows.push_back({name + ": H", "гпм", 0, words, [level](const SoundingAnalysis& a) {
                        const auto& point = level(a);
                        return point ? std::optional(point->z) : std::nullopt;
                    }});
    rows.push_back({name + ": T", "°C", 1, words, [level](const SoundingAnalysis& a) {
                        const auto& point = level(a);
                        return point ? std::optional(point->t) : std::nullopt;
                    }});
}

void AddParcelRows(std::vector<RowSource>& rows, const std::string& title, NoteSubject subject,
                   ParcelResult SoundingAnalysis::*parcel) {
    using enum NoteReason;
    rows.push_back({title, "", 0, {}, nullptr}); // heading
    const auto words = [&](std::vector<NoteReason> reasons) {
        return NoteRule{Reasons(std::move(reasons)), subject, {}};
    };
    AddLevelRows(rows, "LCL",
                 words({NoLcl, EndsBelowLcl, NoDewPointAtFirstLevel, FirstLevelAbove100hPa,
                        MixedLayerNotSpanned, NoDewPointInLowest300hPa}),
                 [parcel](const SoundingAnalysis& a) -> const std::optional<LevelPoint>& {
                     return (a.*parcel).lcl;
                 });
    AddLevelRows(rows, "LFC", words({EndsBelowLcl, NoLfc}),
                 [parcel](const SoundingAnalysis& a) -> const std::optional<LevelPoint>& {
                     return (a.*parcel).lfc;
                 });
    AddLevelRows(rows, "EL", words({EndsBelowLcl, NoLfc, WarmerAtTop}),
                 [parcel](const SoundingAnalysis& a) -> const std::optional<LevelPoint>& {
                     return (a.*parcel).el;
                 });
    rows.push_back({"CAPE", "Дж/кг", 0, words({EndsBelowLcl, WarmerAtTop}),
                    [parcel](const SoundingAnalysis& a) { return (a.*parcel).cape; }});
    rows.push_back({"CIN", "Дж/кг", 0, words({EndsBelowLcl}),
                    [parcel](const SoundingAnalysis& a) { return (a.*parcel).cin; }});
    rows.push_back({"Индекс LI", "°C", 1, words({StartsAbove500hPa, DoesNotReach500hPa}),
                    [parcel](const SoundingAnalysis& a) { return (a.*parcel).liftedIndex; }});
}

template <class Item>
Getter Nth(std::vector<Item> SoundingAnalysis::*list, std::size_t index,
           std::function<double(const Item&)> member) {
    return [=](const SoundingAnalysis& a) -> std::optional<double> {
        const auto& items = a.*list;
        if (index >= items.size())
            return std::nullopt;
        return member(items[index]);
    };
}

std::vector<RowSource> Sources(const SoundingAnalysis& primary, const SoundingAnalysis* secondary) {
    const auto largest = [&](auto SoundingAnalysis::*list) {
        const std::size_t n = (primary.*list).size();
        return std::max<std::size_t>({1, n, secondary ? (secondary->*list).size() : 0});
    };
    std::vector<RowSource> rows;
    using enum NoteReason;
    const NoteRule noLevel = NotesNaming({NoUsableLevel, FewerThanTwoLevels});
    rows.push_back({"Уровней в анализе", "", 0, noLevel,
                    [](const SoundingAnalysis& a) { return std::optional<double>(a.levels); }});
    rows.push_back({"Первый уровень", "", 0, {}, nullptr});
    const auto surface = [](auto member) {
        return [member](const SoundingAnalysis& a) -> std::optional<double> {
            return a.surface ? member(*a.surface) : std::nullopt;
        };
    };
    rows.push_back({"p", "гПа", 1, noLevel,
                    surface([](const SurfacePoint& s) { return std::optional(s.p); })});
    rows.push_back({"H", "гпм", 0, noLevel,
                    surface([](const SurfacePoint& s) { return std::optional(s.z); })});
    rows.push_back(
        {"T", "°C", 1, noLevel, surface([](const SurfacePoint& s) { return std::optional(s.t); })});
    rows.push_back({"Td", "°C", 1, NotesNaming({NoDewPointAtFirstLevel, NoPrecipitableWater}),
                    surface([](const SurfacePoint& s) { return s.td; })});
    const std::size_t surfaceRows = rows.size();
    AddParcelRows(rows, "Приземная частица", NoteSubject::SurfaceBasedParcel,
                  &SoundingAnalysis::surfaceBased);
    for (std::size_t i = surfaceRows; i < rows.size(); ++i)
        rows[i].surfaceParcel = true;
    AddParcelRows(rows, "Частица перемешанного слоя", NoteSubject::MixedLayerParcel,
                  &SoundingAnalysis::mixedLayer);
    AddParcelRows(rows, "Наиболее неустойчивая частица", NoteSubject::MostUnstableParcel,
                  &SoundingAnalysis::mostUnstable);
    rows.push_back({"Индексы", "", 0, {}, nullptr});
    rows.push_back({"Индекс Showalter", "°C", 1, NotesNaming({NoShowalter}),
                    [](const SoundingAnalysis& a) { return a.showalter; }});
    const NoteRule levelsMissing{LevelsOrDewPoints({}), std::nullopt, {}};
    const NoteRule dewPointMissing{LevelsOrDewPoints({850.0}), std::nullopt, {}};
    const std::tuple<const char*, std::optional<double> Indices::*, NoteRule> indices[] = {
        {"Индекс K", &Indices::k, NoteRule{LevelsOrDewPoints({850.0, 700.0}), std::nullopt, {}}},
        {"Индекс VT (вертикальная сумма)", &Indices::verticalTotals, levelsMissing},
        {"Индекс CT (перекрёстная сумма)", &Indices::crossTotals, dewPointMissing},
        {"Индекс TT (общая сумма)", &Indices::totalTotals, dewPointMissing}};
    for (const auto& [name, member, rule] : indices)
        rows.push_back({name, "°C", 1, rule,
                        [member](const SoundingAnalysis& a) { return a.indices.*member; }});
    const NoteTest sweatLevels = LevelsOrDewPoints({850.0});
    rows.push_back({"SWEAT", "", 0,
                    NoteRule{[sweatLevels](const AnalysisNote& note) {
                                 return note.reason == NoWindForSweat || sweatLevels(note);
                             },
                             std::nullopt,
                             {}},
                    [](const SoundingAnalysis& a) { return a.indices.sweat; }});
    rows.push_back({"Осаждаемая вода", "мм", 1, NotesNaming({NoPrecipitableWater}),
                    [](const SoundingAnalysis& a) { return a.indices.precipitableWater; }});
    rows.push_back({"Сдвиг ветра 0–6 км", "м/с", 1, NotesNaming({NoBulkShear}),
                    [](const SoundingAnalysis& a) { return a.indices.bulkShear06; }});
    rows.push_back({"Уровни", "", 0, {}, nullptr});
    for (std::size_t i = 0; i < largest(&SoundingAnalysis::tropopauses); ++i) {
        const std::string name = "Тропопауза " + std::to_string(i + 1);
        const NoteRule words{nullptr, std::nullopt, "тропопауза не найдена (критерий ВМО)"};
        rows.push_back({name + ": p", "гПа", 1, words,
                        Nth<LevelPoint>(&SoundingAnalysis::tropopauses, i,
                                        [](const LevelPoint& l) { return l.p; })});
        rows.push_back({name + ": H", "гпм", 0, words,
                        Nth<LevelPoint>(&SoundingAnalysis::tropopauses, i,
                                        [](const LevelPoint& l) { return l.z; })});
        rows.push_back({name + ": T", "°C", 1, words,
                        Nth<LevelPoint>(&SoundingAnalysis::tropopauses, i,
                                        [](const LevelPoint& l) { return l.t; })});
    }
    for (std::size_t i = 0; i < largest(&SoundingAnalysis::maxWinds); ++i) {
        const std::string name = "Макс. ветер " + std::to_string(i + 1);
        const NoteRule words{nullptr, std::nullopt,
                             "нет уровня максимального ветра (выше 500 гПа, более 30 м/с)"};
        rows.push_back(
            {name + ": p", "гПа", 1, words,
             Nth<MaxWind>(&SoundingAnalysis::maxWinds, i, [](const MaxWind& w) { return w.p; })});
        rows.push_back(
            {name + ": H", "гпм", 0, words,
             Nth<MaxWind>(&SoundingAnalysis::maxWinds, i, [](const MaxWind& w) { return w.z; })});
        rows.push_back({name + ": скорость", "м/с", 1, words,
                        Nth<MaxWind>(&SoundingAnalysis::maxWinds, i,
                                     [](const MaxWind& w) { return w.speed; })});
        rows.push_back(
            {name + ": направление", "°", 0, words,
             Nth<MaxWind>(&SoundingAnalysis::maxWinds, i, [](const MaxWind& w) { return w.dir; })});
    }
    const auto heightRows = [&](const char* name, std::vector<double> SoundingAnalysis::*list,
                                const char* absent) {
        for (std::size_t i = 0; i < largest(list); ++i)
            rows.push_back({std::string(name) + " " + std::to_string(i + 1),
                            "гпм",
                            0,
                            {nullptr, std::nullopt, absent},
                            Nth<double>(list, i, [](const double& z) { return z; })});
    };
    heightRows("Уровень 0 °C", &SoundingAnalysis::freezingLevels,
               "температура не переходит через 0 °C");
    heightRows("Уровень Tw = 0 °C", &SoundingAnalysis::wetBulbZero,
               "температура смоченного термометра не переходит через 0 °C");
    return rows;
}

// The chosen parcel's cell: its value where the surface-based parcel's row reads one of
// it, else its own notes on why it is missing.
IndexCell ChosenCellOf(const RowSource& source, const ParcelResult& chosen) {
    SoundingAnalysis holder;
    holder.surfaceBased = chosen;
    if (const std::optional<double> value = source.value(holder))
        return {Fixed(*value, source.decimals), {}};
    return {std::string(MissingValue),
            chosen.notes.empty() ? "не вычисляется для этой частицы" : Joined(chosen.notes)};
}

std::string ChosenStart(const ParcelResult& chosen) {
    if (chosen.path.empty())
        return std::string(MissingValue);
    return "от " + Fixed(chosen.path.front().first, 1) + " гПа";
}

} // namespace

std::vector<IndexRow> IndexRows(const SoundingAnalysis& primary, const SoundingAnalysis* secondary,
                                const ParcelResult* chosen) {
    std::vector<IndexRow> rows;
    for (const RowSource& source : Sources(primary, secondary)) {
        IndexRow row;
        row.quantity = source.quantity;
        row.unit = source.unit;
        row.heading = !source.value;
        if (!row.heading) {
            row.primary = CellOf(source, primary);
            if (secondary)
                row.secondary = CellOf(source, *secondary);
        }
        if (chosen && source.surfaceParcel)
            row.chosen =
                row.heading ? IndexCell{ChosenStart(*chosen), {}} : ChosenCellOf(source, *chosen);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> IndexValueHeads(bool primaryShown, bool secondaryShown) {
    std::vector<std::string> heads;
    if (primaryShown)
        heads.push_back("Первичный");
    if (secondaryShown)
        heads.push_back("Вторичный");
    return heads;
}

std::string IndexRowsText(const std::vector<IndexRow>& rows,
                          const std::vector<std::string>& valueHeads, bool withChosen) {
    const bool withSecondary = valueHeads.size() > 1;
    std::string text = "Величина\tЕдиницы";
    for (const std::string& head : valueHeads)
        text += '\t' + head;
    text += withChosen ? "\tВыбранная частица\n" : "\n";
    for (const IndexRow& row : rows) {
        text += row.quantity + '\t' + row.unit + '\t' + row.primary.text;
        if (withSecondary)
            text += '\t' + row.secondary.text;
        if (withChosen)
            text += '\t' + row.chosen.text;
        text += '\n';
    }
    return text;
}

} // namespace vkt
