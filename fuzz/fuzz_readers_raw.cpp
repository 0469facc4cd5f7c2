// The raw profile in the RAW format (.RAW, .RAWDATA): only a time that is not a number
// raises; the fixed-width fields that do not convert are missing values.
#include "readers/profile_reader.h"
#include "store/errors.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vkt::fuzz::WriteInput(data, size, "20090101-1200.RAWDATA");
    vkt::SoundingStore store;
    vkt::fuzz::SilentPort port;
    vkt::fuzz::Tolerating<vkt::InOutError>([&] {
        vkt::fuzz::Require(vkt::ReadProfile(store, port, path, false));
        for (const vkt::ProfSample& s : store.ProfSamples.Records())
            vkt::fuzz::Require(s.Marks == vkt::RawMarks && s.WindDir == vkt::NoProfValue);
    });
    return 0;
}
