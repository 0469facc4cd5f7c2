// The АВК-ЛОТ coordinate file (.CR?) through the typed record file: never raises; false
// on any error, with the samples before it kept.
#include "readers/edt_res_reader.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vkt::fuzz::WriteInput(data, size, "A0011231.CR1");
    vkt::SoundingStore store;
    vkt::fuzz::SilentPort port;
    vkt::ReadResCoordinates(store, port, path);
    vkt::fuzz::Require(store.SecondaryCrd.Count() <= static_cast<int>(size));
    return 0;
}
