// The station file (.info) of the trajectory exports: a value that is not a number
// raises ConversionError.
#include "export/station_info.h"
#include "store/errors.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vkt::fuzz::WriteInput(data, size, "20081231-0630.info");
    vkt::fuzz::Tolerating<vkt::ConversionError>([&] {
        // АВК-АП negates the longitude after the location test; the other kinds keep it.
        const vkt::FileKind kind = vkt::AllFileKinds[size % vkt::AllFileKinds.size()];
        const auto station = vkt::StationForExport(path, kind);
        vkt::fuzz::Require(!station || kind == vkt::FileKind::AvkAp || station->Located());
    });
    return 0;
}
