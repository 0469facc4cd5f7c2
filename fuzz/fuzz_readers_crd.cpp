// The radar coordinate file (.CRD): four numbers per sample, angles in radians; a token
// that is not a number raises.
#include "readers/tu_crd_reader.h"
#include "store/errors.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vkt::fuzz::WriteInput(data, size, "20081231-0630.CRD");
    vkt::SoundingStore store;
    vkt::fuzz::SilentPort port;
    vkt::fuzz::Tolerating<vkt::InOutError>([&] {
        vkt::fuzz::Require(
            vkt::ReadCrd((size % 2 == 0) ? store.PrimaryCrd : store.SecondaryCrd, port, path));
    });
    return 0;
}
