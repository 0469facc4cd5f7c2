// The main window's caption: the product before any load, then the primary flight's
// base name and, while a secondary flight is shown, "/" and its base name.
#pragma once

#include <string>
#include <string_view>

namespace vkt {

inline constexpr std::string_view InitialCaption = "Архив ЛОТ Vavazida(АП-версия)";

// "Архив ЛОТ Vavazida(АП-версия)-20081231-0630" for the flight 20081231-0630.TAE03.
std::string PrimaryCaption(std::string_view primaryFileName);

// The primary caption, "/" and the secondary flight's base name.
std::string PrimaryAndSecondaryCaption(std::string_view primaryFileName,
                                       std::string_view secondaryFileName);

} // namespace vkt
