// Processed levels of the МАРЛ and Вектор dialect (.TAE03): read errors are reported and
// the line skipped; a temperature part that does not convert raises.
#include "readers/tae_reader.h"
#include "store/errors.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vkt::fuzz::WriteInput(data, size, "20081231-0630.TAE03");
    vkt::SoundingStore store;
    vkt::fuzz::SilentPort port;
    vkt::fuzz::Tolerating<vkt::ConversionError>([&] {
        const bool any = vkt::ReadTaeMarlVektor(store, port, path, vkt::LevelTarget::Secondary);
        vkt::fuzz::Require(any == !store.SecondaryLevels.Empty());
    });
    return 0;
}
