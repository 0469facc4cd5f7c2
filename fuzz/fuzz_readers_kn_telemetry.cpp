// The АВК-М telemetry file of k, t and u records: a number that does not convert raises.
#include "readers/kn_reader.h"
#include "store/errors.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vkt::fuzz::WriteInput(data, size, "KN123456");
    vkt::SoundingStore store;
    vkt::fuzz::SilentPort port;
    vkt::fuzz::Tolerating<vkt::InOutError>(
        [&] { vkt::fuzz::Require(vkt::ReadKnTelemetry(store, port, path)); });
    return 0;
}
