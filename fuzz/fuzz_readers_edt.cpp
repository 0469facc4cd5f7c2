// The АВК-ЛОТ binary level file (.EDT): never raises; false on a short header or an
// incomplete last record, with the complete records kept.
#include "readers/edt_res_reader.h"
#include "store/records.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vkt::fuzz::WriteInput(data, size, "A0011231.EDT");
    vkt::SoundingStore store;
    vkt::fuzz::SilentPort port;
    const bool whole = vkt::ReadEdtLevels(store, port, path);
    const std::size_t records = size < 32 ? 0 : (size - 32) / sizeof(vkt::LevelRecord);
    vkt::fuzz::Require(whole == (size >= 32 && (size - 32) % sizeof(vkt::LevelRecord) == 0));
    vkt::fuzz::Require(static_cast<std::size_t>(store.SecondaryLevels.Count()) == records);
    return 0;
}
