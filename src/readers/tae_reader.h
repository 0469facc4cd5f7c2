// Processed levels of a sounding: the АВК-АП TAE3 report and the МАРЛ / Вектор TAE03 and
// TAE3 report, into PrimaryLevels or SecondaryLevels with the last-wind-level index.
#pragma once

#include "store/operator_port.h"
#include "store/sounding_store.h"

#include <filesystem>

namespace vkt {

// The flight whose levels (and last-wind-level index) a reader fills.
enum class LevelTarget {
    Primary,   // PrimaryLevels, PrimaryLastWindLevel
    Secondary, // SecondaryLevels, SecondaryLastWindLevel
};

// Both return true when at least one level was stored. A missing header is reported
// ("Заголовок ТАЭ?!"); a humidity, wind or temperature part that does not convert
// throws ConversionError after the index was set and the levels kept.
bool ReadTaeAvkAp(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file,
                  LevelTarget target);
bool ReadTaeMarlVektor(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file,
                       LevelTarget target);

} // namespace vkt
