// Telemetry periods with a time of day (.TD): a period that is not a number or a time
// that is not a time of day raises.
#include "readers/period_reader.h"
#include "store/errors.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vkt::fuzz::WriteInput(data, size, "20081231-0700.TD");
    vkt::SoundingStore store;
    vkt::fuzz::SilentPort port;
    vkt::fuzz::Tolerating<vkt::InOutError, vkt::ConversionError>([&] {
        vkt::fuzz::Require(vkt::ReadTdPeriods(store, port, path));
        for (const vkt::PeriodSample& s : store.TdPeriods.Records())
            vkt::fuzz::Require(s.Time >= 0 && s.Time < 1);
    });
    return 0;
}
