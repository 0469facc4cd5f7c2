// Processed levels of the АВК-АП dialect (.TAE3): read errors are reported; a humidity,
// wind, pressure or temperature part that does not convert raises.
#include "readers/tae_reader.h"
#include "store/errors.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vkt::fuzz::WriteInput(data, size, "20090101-1200.TAE3");
    vkt::SoundingStore store;
    vkt::fuzz::SilentPort port;
    vkt::fuzz::Tolerating<vkt::ConversionError>([&] {
        const bool any = vkt::ReadTaeAvkAp(store, port, path, vkt::LevelTarget::Primary);
        vkt::fuzz::Require(any == !store.PrimaryLevels.Empty());
    });
    return 0;
}
