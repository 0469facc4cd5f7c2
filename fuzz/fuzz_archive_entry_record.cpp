// The scan cache's entry records, which come from a file outside the program's control:
// a record is refused or taken whole, and a record taken is written back the same way.
#include "archive/entry_record.h"
#include "support/tolerated.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view record(reinterpret_cast<const char*>(data), size);
    if (const auto entry = vkt::DecodeEntry(record)) {
        const std::string again = vkt::EncodeEntry(*entry);
        const auto back = vkt::DecodeEntry(again);
        vkt::fuzz::Require(back && vkt::EncodeEntry(*back) == again);
    }
    return 0;
}
