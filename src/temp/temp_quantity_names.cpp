#include "temp/temp_quantity_names.h"

#include <array>
#include <utility>

namespace vkt {

std::string_view TempQuantityName(std::string_view quantity) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> names{{
        {"z", "высота"},
        {"t", "температура"},
        {"dd", "дефицит точки росы"},
        {"dir", "направление ветра"},
        {"speed", "скорость ветра"},
        {"p", "давление"},
        {"surface", "стандартная поверхность"},
        {"tropopause", "тропопауза"},
        {"maxWind", "максимальный ветер"},
        {"day", "день"},
        {"hour", "срок"},
        {"launchTime", "время выпуска"},
    }};
    for (const auto& [key, name] : names)
        if (key == quantity)
            return name;
    return quantity;
}

} // namespace vkt
