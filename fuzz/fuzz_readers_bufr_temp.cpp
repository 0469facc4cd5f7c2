// A BUFR TEMP message (the secondary "Вторичный(BUFR…)"): never raises for a file that
// exists; a message it reads holds levels of positive pressure, and a file it refuses is
// named in exactly one message.
#include "readers/bufr_temp_reader.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

#include <string>
#include <vector>

namespace {

class CountingPort : public vkt::fuzz::SilentPort {
public:
    void message(std::string_view text) override { messages.emplace_back(text); }
    std::vector<std::string> messages;
};

} // namespace

// ecCodes 2.28 keeps some of what it allocated for a message it fails to unpack (about
// 16 KB a message); that is the library's, not the reader's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libeccodes.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vkt::fuzz::WriteInput(data, size, "message.bufr");
    CountingPort port;
    const auto temp = vkt::ReadBufrTemp(port, path);
    vkt::fuzz::Require(temp.has_value() == port.messages.empty());
    vkt::fuzz::Require(port.messages.size() <= 1);
    if (temp) {
        vkt::fuzz::Require(!temp->levels.empty());
        for (const vkt::BufrTempLevel& level : temp->levels)
            vkt::fuzz::Require(level.p > 0);
    }
    return 0;
}
