#include "diagram/analysis_words.h"

#include <cmath>
#include <cstdio>

namespace vkt {

namespace {

std::string Whole(double value) {
    return std::to_string(std::llround(value));
}

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string_view SubjectPrefix(NoteSubject subject) {
    switch (subject) {
    case NoteSubject::Sounding:
        return "";
    case NoteSubject::SurfaceBasedParcel:
        return "приземная частица: ";
    case NoteSubject::MixedLayerParcel:
        return "частица перемешанного слоя: ";
    case NoteSubject::MostUnstableParcel:
        return "наиболее неустойчивая частица: ";
    }
    return "";
}

std::string ReasonInRussian(const AnalysisNote& note) {
    const std::string n = Whole(note.value);
    switch (note.reason) {
    case NoteReason::LevelsUnusable:
        return "уровней без правдоподобных давления, температуры или высоты: " + n + " (не учтены)";
    case NoteReason::LevelsRepeatingPressure:
        return "уровней, повторяющих давление предыдущего: " + n + " (не учтены)";
    case NoteReason::LevelsHeightNotRising:
        return "уровней, на которых высота не растёт: " + n + " (не учтены)";
    case NoteReason::AscentEnds:
        return "давление снова растёт с записи " + n + ": подъём на этом кончается";
    case NoteReason::NoUsableLevel:
        return "нет ни одного пригодного уровня: анализировать нечего";
    case NoteReason::FewerThanTwoLevels:
        return "меньше двух пригодных уровней: анализировать нечего";
    case NoteReason::SuperadiabaticSurfaceLayer:
        return "сверхадиабатический приземный слой: " + OneDecimal(note.value) + " °C/км";
    case NoteReason::AnalysisStopped:
        return "анализ прерван внутренней ошибкой";
    case NoteReason::ValuesNotFinite:
        return "значений, не являющихся конечными числами: " + n + " (не показаны)";
    case NoteReason::NoDewPointAtFirstLevel:
        return "нет точки росы на первом уровне";
    case NoteReason::FirstLevelAbove100hPa:
        return "первый уровень выше 100 гПа";
    case NoteReason::MixedLayerNotSpanned:
        return "температура и точка росы не охватывают нижние 100 гПа";
    case NoteReason::NoDewPointInLowest300hPa:
        return "нет точки росы в нижних 300 гПа";
    case NoteReason::NoLcl:
        return "уровень конденсации не находится";
    case NoteReason::EndsBelowLcl:
        return "зондирование кончается ниже уровня конденсации: нет LFC, EL, CAPE и CIN";
    case NoteReason::NoLfc:
        return "нет уровня свободной конвекции: частица холоднее воздуха, CAPE и CIN равны 0";
    case NoteReason::WarmerAtTop:
        return "частица теплее воздуха и на верхней границе зондирования: нет EL, CAPE до "
               "верхней границы";
    case NoteReason::StartsAbove500hPa:
        return "частица начинает подъём выше 500 гПа: нет индекса LI";
    case NoteReason::DoesNotReach500hPa:
        return "зондирование не достигает 500 гПа: нет индекса LI";
    case NoteReason::NoParcelStart:
        return "нет температуры и точки росы на " + OneDecimal(note.value) + " гПа";
    case NoteReason::NoShowalter:
        return "нет индекса Showalter: нет уровня 850 гПа, точки росы на нём или уровня 500 гПа";
    case NoteReason::LevelNotSpanned:
        return "зондирование не охватывает " + n + " гПа: индексы по этому уровню не вычисляются";
    case NoteReason::NoDewPointAtLevel:
        return "нет точки росы на " + n + " гПа";
    case NoteReason::NoWindForSweat:
        return "нет ветра на 850 или 500 гПа: нет индекса SWEAT";
    case NoteReason::NoPrecipitableWater:
        return "нет точки росы на первом уровне: нет осаждаемой воды";
    case NoteReason::NoBulkShear:
        return "ветер не охватывает слой от первого уровня до 6 км над ним: нет сдвига ветра";
    case NoteReason::NothingToCompare:
        return "у одного из выпусков нет пригодных уровней: сравнивать нечего";
    case NoteReason::NoCommonHeights:
        return "у выпусков нет общего диапазона высот: сравнивать нечего";
    case NoteReason::ComparisonStopped:
        return "сравнение прервано внутренней ошибкой";
    }
    return note.text;
}

} // namespace

std::string_view MethodInRussian() {
    return "уровень конденсации — точная формула Ромпса (2017); влажный подъём — "
           "псевдоадиабата, Рунге — Кутта 4-го порядка по ln p, шаг не более 5 гПа; CAPE и "
           "CIN — по виртуальной температуре (Doswell, Rasmussen, 1994)";
}

std::string NoteInRussian(const AnalysisNote& note) {
    return std::string(SubjectPrefix(note.subject)) + ReasonInRussian(note);
}

std::string HeightLayerInRussian(const LayerStatistics& layer) {
    return Whole(layer.bottom / 1000.0) + "–" + Whole(layer.top / 1000.0) + " км";
}

std::string PressureLayerInRussian(const LayerStatistics& layer) {
    const bool fromSurface = layer.label.starts_with("surface");
    return (fromSurface ? std::string("земля") : Whole(layer.bottom)) + "–" + Whole(layer.top) +
           " гПа";
}

} // namespace vkt
