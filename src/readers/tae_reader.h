// Processed levels of a sounding: the АВК-АП TAE3 report and the МАРЛ / Вектор TAE03 and
// TAE3 report, into PrimaryLevels or SecondaryLevels with the last-wind-level index.
#pragma once

#include "store/file_kind.h"
#include "store/operator_port.h"
#include "store/sounding_store.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace vkt {

// The flight whose levels (and last-wind-level index) a reader fills.
enum class LevelTarget {
    Primary,   // PrimaryLevels, PrimaryLastWindLevel
    Secondary, // SecondaryLevels, SecondaryLastWindLevel
};

// What both readers report of a file without their header.
inline constexpr std::string_view TaeNoHeaderMessage = "Заголовок ТАЭ?!";

// Both return true when at least one level was stored. A missing header is reported
// (TaeNoHeaderMessage); a humidity, wind or temperature part that does not convert
// throws ConversionError after the index was set and the levels kept.
bool ReadTaeAvkAp(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file,
                  LevelTarget target);
bool ReadTaeMarlVektor(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file,
                       LevelTarget target);

// The ground system whose reader takes the file's table, by its content as the readers
// look for it: FileKind::AvkAp when a line holds the exact АВК-АП header,
// FileKind::MarlVektor when none does but a line holds "TD"; none for a file with
// neither (or one that cannot be read).
std::optional<FileKind> TaeKindOfContent(const std::filesystem::path& file);

} // namespace vkt
