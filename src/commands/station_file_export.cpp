#include "commands/station_file_export.h"

#include "commands/session.h"
#include "export/igra2_document.h"

#include <optional>

namespace vkt {

namespace {

// A load without an operator: no dialog is answered, the first error is kept.
class UnattendedPort : public OperatorPort {
public:
    void message(std::string_view) override {}
    void error(std::string_view text) override {
        if (!error_)
            error_ = std::string(text);
    }
    std::optional<FileDialogAnswer> chooseFile(const FileDialogRequest&) override {
        return std::nullopt;
    }
    void busy(bool) override {}

    const std::optional<std::string>& Error() const { return error_; }

private:
    std::optional<std::string> error_;
};

// The flight's sounding, or why it is left out.
std::optional<ExchangeFlight> LoadedFlight(const ArchiveFlight& flight, std::string& reason) {
    UnattendedPort port;
    Session session(port, SessionSettings{});
    session.OpenPrimary(flight.file, flight.kind);
    if (port.Error()) {
        reason = *port.Error();
        return std::nullopt;
    }
    if (!HasLevels(session.Analyses().primarySounding)) {
        reason = "no processed levels";
        return std::nullopt;
    }
    try {
        ExchangeFlight exchange = session.PrimaryExchangeFlight();
        Igra2SoundingText(exchange); // throws for a flight the format cannot hold
        return exchange;
    } catch (const std::exception& error) {
        reason = error.what();
    }
    return std::nullopt;
}

} // namespace

StationFileExport WriteIgra2StationFile(std::span<const ArchiveFlight> flights,
                                        const std::filesystem::path& target) {
    StationFileExport result;
    std::vector<ExchangeFlight> soundings;
    for (const ArchiveFlight& flight : flights) {
        std::string reason;
        if (auto sounding = LoadedFlight(flight, reason))
            soundings.push_back(std::move(*sounding));
        else
            result.leftOut.push_back({flight.file.filename().string(), reason});
    }
    if (soundings.empty())
        return result;
    WriteIgra2Document(target, soundings);
    result.written = soundings.size();
    return result;
}

} // namespace vkt
