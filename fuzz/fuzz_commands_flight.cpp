// A whole МАРЛ flight from one input: the bytes are cut at each "\n~~\n" into the level
// file, raw profile, telemetry, coordinates, special points and station file; the flight
// is loaded as primary, loaded again as secondary and exported to both documents, so the
// processing, the charts and the exports meet whatever the readers make of the bytes.
// The commands never throw; the busy cursor is off after each of them.
#include "commands/session.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<const char*, 6> FlightFiles{"20081231-0630.TAE03",   "20081231-0630.prof.1",
                                                 "20081231-0630.TU",      "20081231-0630.CRD",
                                                 "20081231-0630.SPoints", "20081231-0630.info"};

// Picks the flight's level file in every flight dialog; drops every message.
class FlightPort : public vkt::OperatorPort {
public:
    explicit FlightPort(std::filesystem::path levelFile) : levelFile_(std::move(levelFile)) {}
    void message(std::string_view) override {}
    void error(std::string_view) override {}
    std::optional<vkt::FileDialogAnswer> chooseFile(const vkt::FileDialogRequest&) override {
        return vkt::FileDialogAnswer{{levelFile_}, 2};
    }
    void busy(bool on) override { busy_ = on; }
    bool Busy() const { return busy_; }

private:
    std::filesystem::path levelFile_;
    bool busy_ = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::filesystem::path levelFile;
    for (const char* name : FlightFiles) {
        const std::size_t cut = rest.find("\n~~\n");
        const std::string_view part = rest.substr(0, cut);
        const auto path = vkt::fuzz::WriteInput(reinterpret_cast<const std::uint8_t*>(part.data()),
                                                part.size(), name);
        if (levelFile.empty())
            levelFile = path;
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 4);
    }
    FlightPort port(levelFile);
    vkt::SessionSettings settings;
    settings.FileKind = vkt::FileKind::MarlVektor;
    vkt::Session session(port, settings);
    for (vkt::Command command : {vkt::Command::Primary, vkt::Command::Secondary,
                                 vkt::Command::ExportStaticMap, vkt::Command::ExportKml}) {
        session.Run(command); // a command whose menu item is disabled does not run
        vkt::fuzz::Require(!port.Busy());
    }
    return 0;
}
