#include "temp/temp_groups.h"

#include <algorithm>
#include <array>

namespace vkt {

namespace {

constexpr std::array<StandardSurface, 11> PartASurfaces{{
    {"00", 1000, false, 0, 0},
    {"92", 925, false, 0, 0},
    {"85", 850, false, 1000, 1000},
    {"70", 700, false, 3000, 2000},
    {"50", 500, true, 0, 0},
    {"40", 400, true, 0, 0},
    {"30", 300, true, 1000, 0},
    {"25", 250, true, 1000, 0},
    {"20", 200, true, 1000, 0},
    {"15", 150, true, 1000, 1000},
    {"10", 100, true, 1000, 1000},
}};

constexpr std::array<StandardSurface, 5> PartCSurfaces{{
    {"70", 70, true, 1000, 1000},
    {"50", 50, true, 2000, 1000},
    {"30", 30, true, 2000, 2000},
    {"20", 20, true, 2000, 2000},
    {"10", 10, true, 3000, 2000},
}};

bool IsFigure(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool IsGroupText(std::string_view group) {
    return group.size() == 5 &&
           std::all_of(group.begin(), group.end(), [](char c) { return IsFigure(c) || c == '/'; });
}

std::optional<int> Figures(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsFigure))
        return std::nullopt;
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

bool IsMissing(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c == '/'; });
}

namespace {

// DD: 00 to 50 in tenths, 56 to 99 in whole degrees plus 50.
Decoded<std::optional<double>> DecodeDepression(std::string_view dd) {
    if (IsMissing(dd))
        return {};
    const auto figures = Figures(dd);
    if (!figures)
        return {{}, "дефицит точки росы не из двух цифр"};
    if (*figures <= 50)
        return {*figures / 10.0, {}};
    if (*figures <= 55)
        return {{}, "дефицит точки росы 51–55 не применяется"};
    return {*figures - 50.0, {}};
}

} // namespace

Decoded<TemperatureValues> DecodeTemperatureGroup(std::string_view group) {
    if (!IsGroupText(group))
        return {{}, "группа не из пяти цифр"};
    TemperatureValues values;
    const std::string_view ttt = group.substr(0, 3);
    if (!IsMissing(ttt)) {
        const auto figures = Figures(ttt);
        if (!figures)
            return {{}, "температура не из трёх цифр"};
        const bool negative = *figures % 2 != 0;
        values.t = (negative ? -*figures : *figures) / 10.0;
    }
    const auto dd = DecodeDepression(group.substr(3, 2));
    if (!dd.Ok())
        return {values, dd.error};
    values.dd = dd.value;
    return {values, {}};
}

Decoded<WindValues> DecodeWindGroup(std::string_view group, bool knots) {
    if (!IsGroupText(group))
        return {{}, "группа не из пяти цифр"};
    if (IsMissing(group))
        return {};
    const auto ddd = Figures(group.substr(0, 3));
    const auto ff = Figures(group.substr(3, 2));
    if (!ddd || !ff)
        return {{}, "в группе ветра не хватает цифр"};
    const int hundreds = *ddd % 5;
    const int direction = *ddd - hundreds;
    if (direction > 360)
        return {{}, "направление ветра больше 360°"};
    const double speed = hundreds * 100 + *ff;
    return {{direction, knots ? speed * MetresPerSecondPerKnot : speed}, {}};
}

const StandardSurface* FindStandardSurface(char part, std::string_view indicator) {
    for (const StandardSurface& surface : StandardSurfaces(part))
        if (surface.indicator == indicator)
            return &surface;
    return nullptr;
}

std::span<const StandardSurface> StandardSurfaces(char part) {
    if (part == 'A')
        return PartASurfaces;
    if (part == 'C')
        return PartCSurfaces;
    return {};
}

Decoded<std::optional<double>> DecodeSurfaceHeight(const StandardSurface& surface,
                                                   std::string_view hhh) {
    if (IsMissing(hhh))
        return {};
    const auto figures = Figures(hhh);
    if (!figures)
        return {{}, "высота не из трёх цифр"};
    if (surface.p == 1000)
        return {*figures >= 500 ? 500.0 - *figures : *figures, {}};
    const int value = *figures + (*figures < 500 ? surface.addedBelow500 : surface.addedFrom500);
    return {surface.decametres ? value * 10.0 : value, {}};
}

std::optional<double> DecodeLevelPressure(std::string_view ppp, bool tenths) {
    const auto figures = Figures(ppp);
    if (!figures)
        return std::nullopt;
    if (tenths)
        return *figures / 10.0;
    return *figures < 100 ? *figures + 1000.0 : *figures;
}

Decoded<std::optional<double>> LastWindSurface(char part, char id) {
    if (id == '/')
        return {};
    static constexpr std::array<double, 10> PartA{1000, 100, 200, 300, 400, 500, 0, 700, 850, 925};
    static constexpr std::array<double, 10> PartC{0, 10, 20, 30, 0, 50, 0, 70, 0, 0};
    if (!IsFigure(id))
        return {{}, "Id не цифра"};
    const double p = (part == 'C' ? PartC : PartA)[static_cast<std::size_t>(id - '0')];
    if (p == 0)
        return {{}, "Id не обозначает стандартную поверхность"};
    return {p, {}};
}

} // namespace vkt
