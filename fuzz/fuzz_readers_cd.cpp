// Telemetry periods with a plain time (.CD): only T lines are samples; a number that
// does not convert raises.
#include "readers/period_reader.h"
#include "store/errors.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vkt::fuzz::WriteInput(data, size, "20081231-0700.CD");
    vkt::SoundingStore store;
    vkt::fuzz::SilentPort port;
    vkt::fuzz::Tolerating<vkt::InOutError>([&] {
        vkt::fuzz::Require(vkt::ReadCdPeriods(store, port, path));
        for (const vkt::PeriodSample& s : store.TdPeriods.Records())
            vkt::fuzz::Require(s.Time != 0);
    });
    return 0;
}
