// Telemetry periods of the Вектор ground system (.TD with a time of day, .CD with a
// plain time) into TdPeriods.
#pragma once

#include "store/operator_port.h"
#include "store/sounding_store.h"

#include <filesystem>

namespace vkt {

// True whenever they return. A period that is not a number throws InOutError, a TD time
// that is not a time of day ConversionError; the samples before it stay. A file without
// a single period line (no line at all in a TD file, no T line in a CD file) gives the
// message "Нет периодов телеметрии в файле <name>!".
bool ReadTdPeriods(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file);
bool ReadCdPeriods(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file);

} // namespace vkt
