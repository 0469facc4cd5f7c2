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

// The cause of a flight the format cannot hold.
LeftOutCause CauseOf(Igra2Gap gap) {
    switch (gap) {
    case Igra2Gap::StationIndex:
        return LeftOutCause::NoStationIndex;
    case Igra2Gap::LaunchTime:
        return LeftOutCause::NoLaunchTime;
    case Igra2Gap::LevelCount:
        return LeftOutCause::TooManyLevels;
    }
    return LeftOutCause::Unreadable;
}

// The flight's sounding, or why it is left out.
std::optional<ExchangeFlight> LoadedFlight(const ArchiveFlight& flight, LeftOutFlight& why) {
    UnattendedPort port;
    Session session(port, SessionSettings{});
    session.OpenPrimary(flight.file, flight.kind);
    if (port.Error()) {
        why.reason = *port.Error();
        why.cause = LeftOutCause::Unreadable;
        return std::nullopt;
    }
    if (!HasLevels(session.Analyses().primarySounding)) {
        why.reason = "no processed levels";
        why.cause = LeftOutCause::NoLevels;
        return std::nullopt;
    }
    try {
        ExchangeFlight exchange = session.PrimaryExchangeFlight();
        Igra2SoundingText(exchange); // throws for a flight the format cannot hold
        return exchange;
    } catch (const Igra2Unwritable& error) {
        why.reason = error.what();
        why.cause = CauseOf(error.Gap());
    } catch (const std::exception& error) {
        why.reason = error.what();
        why.cause = LeftOutCause::Unreadable;
    }
    return std::nullopt;
}

} // namespace

StationFileExport WriteIgra2StationFile(std::span<const ArchiveFlight> flights,
                                        const std::filesystem::path& target) {
    StationFileExport result;
    std::vector<ExchangeFlight> soundings;
    for (const ArchiveFlight& flight : flights) {
        LeftOutFlight why{flight.file.filename().string(), {}};
        if (auto sounding = LoadedFlight(flight, why))
            soundings.push_back(std::move(*sounding));
        else
            result.leftOut.push_back(std::move(why));
    }
    if (soundings.empty())
        return result;
    WriteIgra2Document(target, soundings);
    result.written = soundings.size();
    return result;
}

} // namespace vkt
