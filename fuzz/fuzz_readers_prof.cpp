// The raw profile in the prof format (.prof.1): bad lines are reported and skipped, so
// the reader raises only when the file cannot be read.
#include "readers/profile_reader.h"
#include "store/errors.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vkt::fuzz::WriteInput(data, size, "20081231-0630.prof.1");
    vkt::SoundingStore store;
    vkt::fuzz::SilentPort port;
    vkt::fuzz::Tolerating<vkt::InOutError>(
        [&] { vkt::fuzz::Require(vkt::ReadProfile(store, port, path, true)); });
    return 0;
}
