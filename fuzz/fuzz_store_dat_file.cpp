// The typed record file (CR? coordinate files) on arbitrary bytes.
#include "store/dat_file.h"
#include "support/fuzz_file.h"

#include <stdexcept>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vkt::fuzz::WriteInput(data, size, "FLIGHT.CR1");
    try {
        auto file = vkt::t_Dat_File::Create(path.string());
        if (!file)
            return 0;
        std::vector<char> record(file->GetRecordSize());
        for (int i = 0; i < file->GetRecordCount() && i < 65536; ++i)
            file->ReadRecord(static_cast<std::uint16_t>(i), record.data());
        char name[8];
        file->GetFileName(name, sizeof name);
    } catch (const std::exception&) {
    }
    return 0;
}
