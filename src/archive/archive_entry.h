// One flight of the archive as the archive list shows it: which files it has, when and
// where it was launched, how far it got, and the key figures of its sounding. A flight
// that could not be read whole is still an entry; its error text says what went wrong
// and the figures hold what was read before.
#pragma once

#include "archive/launch_time.h"
#include "store/file_kind.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vkt {

// How a flight is opened: the four file kinds of the flight dialog, and the two ground
// systems whose flights only the secondary commands open.
enum class FlightKind : std::uint8_t {
    AvkApTae3 = 1,     // АВК-АП processed levels (.TAE3)
    MarlVektorTae = 2, // МАРЛ and Вектор processed levels (.TAE03, .TAE3)
    Raw = 3,           // raw profile only (.RAW, .RAWDATA)
    TuCrd = 4,         // telemetry and radar coordinates only (.TU, .CRD)
    AvkMKn = 5,        // АВК-М level report (KN*.*, *.KN)
    AvkLotEdt = 6,     // АВК-ЛОТ binary levels (.EDT)
};

// The file kind of the flight dialog; none for the АВК-М and АВК-ЛОТ flights.
std::optional<FileKind> PrimaryFileKind(FlightKind kind);
// "avk-ap-tae3", "marl-vektor-tae", "raw", "tu-crd", "avk-m-kn", "avk-lot-edt".
std::string_view FlightKindName(FlightKind kind);
// The kind as the flight dialogs name it: "АВК-АП (TAE3)" ... "АВК-М (KN)", "АВК-ЛОТ (EDT)".
std::string FlightKindTitle(FlightKind kind);

struct KeyFigures {
    std::optional<double> tropopausePressure;    // hPa, the first tropopause
    std::optional<double> tropopauseHeight;      // m
    std::optional<double> tropopauseTemperature; // °C
    std::optional<double> maxWindSpeed;          // m/s
    std::optional<double> maxWindDirection;      // degrees
    std::optional<double> maxWindHeight;         // m
    std::optional<double> freezingLevel;         // m, the lowest
    std::optional<double> cape;                  // J/kg, surface-based parcel
    std::optional<double> precipitableWater;     // mm
};

struct StationPlace {
    int synopticIndex = 0;
    std::optional<double> latitude, longitude; // degrees; both or neither
    double heightMetres = 0;                   // above sea level
};

struct ArchiveEntry {
    std::string mainFile; // full path of the file that opens the flight
    FlightKind kind = FlightKind::AvkApTae3;
    std::string groundSystem; // "АВК-АП", "МАРЛ/Вектор", "АВК-М", "АВК-ЛОТ"; empty: unknown
    std::optional<LaunchTime> launch;
    std::optional<StationPlace> station;  // from the ".info" file beside the main file
    std::string companions;               // the flight's other files, "; "-separated names
    int levels = 0;                       // processed levels read
    int rawSamples = 0;                   // raw-profile, telemetry or coordinate samples
    std::optional<double> highestHeight;  // m
    std::optional<double> lowestPressure; // hPa
    std::optional<double> duration;       // s, the last sample's time since launch
    KeyFigures figures;
    std::string error; // empty for a flight read whole
};

// Entries in the archive's order: by launch (undated flights last), then by main file.
bool ArchiveOrder(const ArchiveEntry& a, const ArchiveEntry& b);

} // namespace vkt
