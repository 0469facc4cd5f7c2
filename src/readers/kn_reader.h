// The АВК-М secondary sounding: the KN level report (50-character level lines) and its
// telemetry file of k (coordinates), t (temperature) and u (humidity) records.
#pragma once

#include "store/operator_port.h"
#include "store/sounding_store.h"

#include <filesystem>

namespace vkt {

// Fills SecondaryLevels and SecondaryLastWindLevel; true when a level was stored, else
// the message "Нет уровней АВК-М в файле <name>!". A
// level line whose fields do not convert throws ConversionError after the index was set.
bool ReadKnLevels(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file);

// Fills SecondaryCrd and SecondaryTu; true whenever it returns. A number that does not
// convert throws InOutError; the records before it stay.
bool ReadKnTelemetry(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file);

} // namespace vkt
