#include "diagram/index_rows.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

namespace vkt {
namespace {

// What a row reads from an analysis: the value (none when missing) and the words a note
// about it contains.
struct RowSource {
    std::string quantity;
    std::string unit;
    int decimals = 1;
    std::vector<std::string> noteWords;
    std::function<std::optional<double>(const SoundingAnalysis&)> value;
};

std::string Fixed(double value, int decimals) {
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0; // no "-0.0"
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The notes that speak of the value; all notes when none names it.
std::string NoteAbout(const SoundingAnalysis& analysis, const std::vector<std::string>& words) {
    std::string matching;
    for (const std::string& note : analysis.notes) {
        const std::string lower = Lower(note);
        const bool names = std::any_of(words.begin(), words.end(), [&](const std::string& w) {
            return lower.find(Lower(w)) != std::string::npos;
        });
        if (names)
            matching += (matching.empty() ? "" : "\n") + note;
    }
    if (!matching.empty())
        return matching;
    std::string all;
    for (const std::string& note : analysis.notes)
        all += (all.empty() ? "" : "\n") + note;
    return all.empty() ? "не вычисляется по этому зондированию" : all;
}

IndexCell CellOf(const RowSource& source, const SoundingAnalysis& analysis) {
    if (const std::optional<double> value = source.value(analysis))
        return {Fixed(*value, source.decimals), {}};
    return {std::string(MissingValue), NoteAbout(analysis, source.noteWords)};
}

using Getter = std::function<std::optional<double>(const SoundingAnalysis&)>;

void AddLevelRows(std::vector<RowSource>& rows, const std::string& name,
                  const std::vector<std::string>& words,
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

void AddParcelRows(std::vector<RowSource>& rows, const std::string& title, const std::string& word,
                   ParcelResult SoundingAnalysis::*parcel) {
    rows.push_back({title, "", 0, {}, nullptr}); // heading
    const auto words = [&](const char* quantity) {
        return std::vector<std::string>{word, quantity};
    };
    AddLevelRows(rows, "LCL", words("LCL"),
                 [parcel](const SoundingAnalysis& a) -> const std::optional<LevelPoint>& {
                     return (a.*parcel).lcl;
                 });
    AddLevelRows(rows, "LFC", words("LFC"),
                 [parcel](const SoundingAnalysis& a) -> const std::optional<LevelPoint>& {
                     return (a.*parcel).lfc;
                 });
    AddLevelRows(rows, "EL", words("EL"),
                 [parcel](const SoundingAnalysis& a) -> const std::optional<LevelPoint>& {
                     return (a.*parcel).el;
                 });
    rows.push_back({"CAPE", "Дж/кг", 0, words("CAPE"),
                    [parcel](const SoundingAnalysis& a) { return (a.*parcel).cape; }});
    rows.push_back({"CIN", "Дж/кг", 0, words("CIN"),
                    [parcel](const SoundingAnalysis& a) { return (a.*parcel).cin; }});
    rows.push_back({"Индекс LI", "K", 1, words("lifted"),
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
    rows.push_back({"Уровней в анализе", "", 0, {"level"}, [](const SoundingAnalysis& a) {
                        return std::optional<double>(a.levels);
                    }});
    rows.push_back({"Первый уровень", "", 0, {}, nullptr});
    const auto surface = [](auto member) {
        return [member](const SoundingAnalysis& a) -> std::optional<double> {
            return a.surface ? member(*a.surface) : std::nullopt;
        };
    };
    rows.push_back({"p", "гПа", 1, {"surface"}, surface([](const SurfacePoint& s) {
                        return std::optional(s.p);
                    })});
    rows.push_back({"H", "гпм", 0, {"surface"}, surface([](const SurfacePoint& s) {
                        return std::optional(s.z);
                    })});
    rows.push_back({"T", "°C", 1, {"surface"}, surface([](const SurfacePoint& s) {
                        return std::optional(s.t);
                    })});
    rows.push_back(
        {"Td", "°C", 1, {"dew", "surface"}, surface([](const SurfacePoint& s) { return s.td; })});
    AddParcelRows(rows, "Приземная частица", "surface", &SoundingAnalysis::surfaceBased);
    AddParcelRows(rows, "Частица перемешанного слоя", "mixed", &SoundingAnalysis::mixedLayer);
    AddParcelRows(rows, "Наиболее неустойчивая частица", "unstable",
                  &SoundingAnalysis::mostUnstable);
    rows.push_back({"Индексы", "", 0, {}, nullptr});
    rows.push_back(
        {"Индекс Showalter", "K", 1, {"showalter", "850"}, [](const SoundingAnalysis& a) {
             return a.showalter;
         }});
    const std::pair<const char*, std::optional<double> Indices::*> indices[] = {
        {"Индекс K", &Indices::k},
        {"Vertical Totals", &Indices::verticalTotals},
        {"Cross Totals", &Indices::crossTotals},
        {"Total Totals", &Indices::totalTotals}};
    for (const auto& [name, member] : indices)
        rows.push_back({name,
                        "°C",
                        1,
                        {"850", "700", "500", "totals", "index"},
                        [member](const SoundingAnalysis& a) { return a.indices.*member; }});
    rows.push_back(
        {"SWEAT", "", 0, {"sweat"}, [](const SoundingAnalysis& a) { return a.indices.sweat; }});
    rows.push_back(
        {"Осаждённая вода", "мм", 1, {"precipitable", "dew"}, [](const SoundingAnalysis& a) {
             return a.indices.precipitableWater;
         }});
    rows.push_back(
        {"Сдвиг ветра 0–6 км", "м/с", 1, {"shear", "wind"}, [](const SoundingAnalysis& a) {
             return a.indices.bulkShear06;
         }});
    rows.push_back({"Уровни", "", 0, {}, nullptr});
    for (std::size_t i = 0; i < largest(&SoundingAnalysis::tropopauses); ++i) {
        const std::string name = "Тропопауза " + std::to_string(i + 1);
        const std::vector<std::string> words{"tropopause"};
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
        const std::vector<std::string> words{"wind"};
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
                                const char* word) {
        for (std::size_t i = 0; i < largest(list); ++i)
            rows.push_back({std::string(name) + " " + std::to_string(i + 1),
                            "гпм",
                            0,
                            {word},
                            Nth<double>(list, i, [](const double& z) { return z; })});
    };
    heightRows("Уровень 0 °C", &SoundingAnalysis::freezingLevels, "freezing");
    heightRows("Уровень Tw = 0 °C", &SoundingAnalysis::wetBulbZero, "wet-bulb");
    return rows;
}

} // namespace

std::vector<IndexRow> IndexRows(const SoundingAnalysis& primary,
                                const SoundingAnalysis* secondary) {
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
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string IndexRowsText(const std::vector<IndexRow>& rows, bool withSecondary) {
    std::string text = withSecondary ? "Величина\tЕдиницы\tПервичный\tВторичный\n"
                                     : "Величина\tЕдиницы\tПервичный\n";
    for (const IndexRow& row : rows) {
        text += row.quantity + '\t' + row.unit + '\t' + row.primary.text;
        if (withSecondary)
            text += '\t' + row.secondary.text;
        text += '\n';
    }
    return text;
}

} // namespace vkt
