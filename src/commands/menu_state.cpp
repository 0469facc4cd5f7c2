#include "commands/menu_state.h"

namespace vkt {

std::string_view MenuItemName(MenuItem item) {
    switch (item) {
    case MenuItem::idPrimary:
        return "idPrimary";
    case MenuItem::idPrimaryPrev:
        return "idPrimaryPrev";
    case MenuItem::idPrimaryAround:
        return "idPrimaryAround";
    case MenuItem::idPrimaryNext:
        return "idPrimaryNext";
    case MenuItem::idSecondary:
        return "idSecondary";
    case MenuItem::idSecondaryM:
        return "idSecondaryM";
    case MenuItem::idSecondaryLOT:
        return "idSecondaryLOT";
    case MenuItem::idExportTraj:
        return "idExportTraj";
    case MenuItem::idClearSecondary:
        return "idClearSecondary";
    }
    return {};
}

} // namespace vkt
