// Telemetry (.TU: time, temperature, humidity) and radar coordinates (.CRD: time, slant
// range, azimuth and elevation in radians) of a sounding.
#pragma once

#include "store/operator_port.h"
#include "store/sounding_store.h"

#include <filesystem>

namespace vkt {

// Empty the list (the store's PrimaryTu or SecondaryTu) and fill it; true whenever it
// returns. A token that is not a number throws InOutError; the samples before it stay.
bool ReadTu(tMyBaseArray<TuSample>& samples, OperatorPort& port, const std::filesystem::path& file);

// Empty the list (PrimaryCrd or SecondaryCrd) and fill it, angles in degrees; true
// whenever it returns. A token that is not a number throws InOutError.
bool ReadCrd(tMyBaseArray<CrdSample>& samples, OperatorPort& port,
             const std::filesystem::path& file);

} // namespace vkt
