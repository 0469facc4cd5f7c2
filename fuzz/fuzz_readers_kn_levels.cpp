// The АВК-М level report: 50-character lines are levels; a field that does not convert
// raises after the last-wind-level index was set.
#include "readers/kn_reader.h"
#include "store/errors.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vkt::fuzz::WriteInput(data, size, "KN123456.789");
    vkt::SoundingStore store;
    vkt::fuzz::SilentPort port;
    vkt::fuzz::Tolerating<vkt::ConversionError>([&] {
        const bool any = vkt::ReadKnLevels(store, port, path);
        vkt::fuzz::Require(any == !store.SecondaryLevels.Empty());
    });
    vkt::fuzz::Require(store.SecondaryLastWindLevel >= 0 &&
                       store.SecondaryLastWindLevel <=
                           std::max(0, store.SecondaryLevels.Count() - 1));
    return 0;
}
