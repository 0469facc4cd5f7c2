// The menu items whose enabled state follows the loads, and the check mark of the
// telemetry-period request.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vkt {

enum class MenuItem {
    idPrimary,        // "&Первичный"
    idPrimaryPrev,    // "Предыдущий день"
    idPrimaryAround,  // "Тот же день"
    idPrimaryNext,    // "Следующий день"
    idSecondary,      // "Вторичный"
    idSecondaryM,     // "Вторичный(АВК-М)"
    idSecondaryLOT,   // "Вторичный(АВК-ЛОТ)"
    idExportTraj,     // "Экспорт траектории" (submenu of both exports)
    idClearSecondary, // "Очистить вторичный"
};

inline constexpr std::array<MenuItem, 9> AllMenuItems{
    MenuItem::idPrimary,      MenuItem::idPrimaryPrev, MenuItem::idPrimaryAround,
    MenuItem::idPrimaryNext,  MenuItem::idSecondary,   MenuItem::idSecondaryM,
    MenuItem::idSecondaryLOT, MenuItem::idExportTraj,  MenuItem::idClearSecondary};

// The component name: "idPrimary", "idExportTraj" ...
std::string_view MenuItemName(MenuItem item);

// Enabled state of every item; at start only "&Первичный" is enabled.
class MenuState {
public:
    bool Enabled(MenuItem item) const { return enabled_[Index(item)]; }
    void Enable(MenuItem item) { enabled_[Index(item)] = true; }
    void Disable(MenuItem item) { enabled_[Index(item)] = false; }

private:
    static std::size_t Index(MenuItem item) { return static_cast<std::size_t>(item); }
    std::array<bool, AllMenuItems.size()> enabled_{true}; // idPrimary is the first item
};

} // namespace vkt
