// The telemetry file (.TU): three numbers per sample; a token that is not a number raises.
#include "readers/tu_crd_reader.h"
#include "store/errors.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vkt::fuzz::WriteInput(data, size, "20081231-0630.TU");
    vkt::SoundingStore store;
    vkt::fuzz::SilentPort port;
    vkt::fuzz::Tolerating<vkt::InOutError>([&] {
        vkt::fuzz::Require(
            vkt::ReadTu((size % 2 == 0) ? store.PrimaryTu : store.SecondaryTu, port, path));
    });
    return 0;
}
