// The configuration file (.CNFG): never raises; every setting comes out in its range.
#include "settings/configuration_file.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vkt::fuzz::WriteInput(data, size, "vktarchive.CNFG");
    const vkt::SessionSettings settings = vkt::ReadConfiguration(path);
    vkt::fuzz::Require(
        vkt::FileKindOfFilterIndex(vkt::FilterIndexOf(settings.FileKind)).has_value());
    vkt::fuzz::Require(settings.SmoothVAscDelay >= 20 && settings.SmoothVAscDelay <= 599);
    vkt::fuzz::Require(vkt::NormaliseStaticMapEndpoint(settings.StaticMapEndpoint) ==
                       settings.StaticMapEndpoint);
    return 0;
}
