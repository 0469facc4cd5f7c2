/*
 * Writes flights as IGRA 2 text and reads them back with a separate strict reader, so that a
 * mistake in the writer is not mirrored in the check. ReadIgra2 takes a header line, then as many
 * data lines as the header counts, and repeats; Columns, ExpectBlank and Scaled cut the fixed
 * columns, check the gaps and turn the missing marks into empty optionals. The reader throws on
 * any departure it looks for, which fails the running test. The tests compare the result with the
 * levels of ExchangeFlightOf, within the rounding of the format's units.
 */
#include "export/igra2_document.h"

#include "exchange_flights.h"
#include "temp_folder.h"

#include <gmock/gmock.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace vkt {
namespace {

// --- An IGRA 2 reader of the test's own, from the format description of the v2.2
// sounding data: fixed columns (1-based, inclusive), integers right-aligned with blanks
// before them, -9999 missing and -8888 removed by quality assurance.

struct IgraHeader {
    std::string id, pressureSource, otherSource;
    // releaseTime is the clock time read as one integer, so 23:44 is 2344.
    int year = 0, month = 0, day = 0, hour = 0, releaseTime = 0, levels = 0;
    std::optional<double> latitude, longitude; // degrees
};

// An empty optional stands for a value the record marks as missing; the two type digits must be
// present.
struct IgraLevel {
    int majorType = 0, minorType = 0;
    std::optional<double> seconds, p, z, t, rh, depression, dir,
        speed; // s, hPa, m, °C, %, °C, °, m/s
};

struct IgraSounding {
    IgraHeader header;
    std::vector<IgraLevel> levels;
};

// The integer in columns first..last; throws unless it fills them right-aligned.
long Columns(const std::string& line, int first, int last) {
    if (static_cast<int>(line.size()) < last)
        throw std::runtime_error("short line: " + line);
    // Columns count from 1 and include the last: columns 14 to 17 are the four characters from
    // offset 13.
    std::string field = line.substr(first - 1, last - first + 1);
    const auto start = field.find_first_not_of(' ');
    if (start == std::string::npos)
        throw std::runtime_error("blank field in: " + line);
    long value = 0;
    const char* end = field.data() + field.size();
    // The number must run to the end of the field: "  12" is read as 12, while "12  " stops early
    // and throws. from_chars accepts a minus sign but skips no blanks itself, hence the search for
    // the start.
    const auto [rest, ec] = std::from_chars(field.data() + start, end, value);
    if (ec != std::errc() || rest != end)
        throw std::runtime_error("not an integer in columns " + std::to_string(first) + ": " +
                                 line);
    return value;
}

// The marks are compared as the raw integer, before scaling; afterwards -9999 tenths would look
// like the value -999.9.
std::optional<double> Scaled(long value, double scale) {
    if (value == -9999 || value == -8888)
        return std::nullopt;
    return value * scale;
}

// A value too wide for its field would spill into these gaps, so they catch shifted columns that
// might still parse as numbers.
void ExpectBlank(const std::string& line, std::initializer_list<int> columns) {
    for (int column : columns)
        if (line.at(column - 1) != ' ')
            throw std::runtime_error("column " + std::to_string(column) + " not blank: " + line);
}

IgraHeader ReadHeader(const std::string& line) {
    // The exact length also catches a stray carriage return, since getline removes only the line
    // feed.
    if (line.size() != 71 || line[0] != '#')
        throw std::runtime_error("not a header record: " + line);
    ExpectBlank(line, {13, 18, 21, 24, 27, 32, 37, 46, 55, 63});
    IgraHeader h;
    h.id = line.substr(1, 11);
    h.year = Columns(line, 14, 17);
    h.month = Columns(line, 19, 20);
    h.day = Columns(line, 22, 23);
    h.hour = Columns(line, 25, 26);
    h.releaseTime = Columns(line, 28, 31);
    h.levels = Columns(line, 33, 36);
    h.pressureSource = line.substr(37, 8);
    h.otherSource = line.substr(46, 8);
    h.latitude = Scaled(Columns(line, 56, 62), 1e-4);
    h.longitude = Scaled(Columns(line, 64, 71), 1e-4);
    return h;
}

IgraLevel ReadLevel(const std::string& line) {
    if (line.size() != 51)
        throw std::runtime_error("not a data record: " + line);
    // Columns 16, 22 and 28 also lie between fields, but they are neither read nor required to be
    // blank.
    ExpectBlank(line, {3, 9, 34, 40, 46});
    IgraLevel l;
    l.majorType = Columns(line, 1, 1);
    l.minorType = Columns(line, 2, 2);
    const auto elapsed = Scaled(Columns(line, 4, 8), 1);
    if (elapsed) { // MMMSS
        // The last two digits are seconds and the rest minutes: 130 is 1 minute 30 seconds, so 90,
        // not 130.
        l.seconds = std::floor(*elapsed / 100) * 60 + std::fmod(*elapsed, 100);
    }
    // Pressure is stored in pascals: 100000 becomes 1000 hPa.
    l.p = Scaled(Columns(line, 10, 15), 0.01);
    l.z = Scaled(Columns(line, 17, 21), 1);
    l.t = Scaled(Columns(line, 23, 27), 0.1);
    l.rh = Scaled(Columns(line, 29, 33), 0.1);
    l.depression = Scaled(Columns(line, 35, 39), 0.1);
    l.dir = Scaled(Columns(line, 41, 45), 1);
    l.speed = Scaled(Columns(line, 47, 51), 0.1);
    return l;
}

// If a sounding has more data lines than its header counts, the next one is taken for a header and
// refused. Empty text gives an empty list.
std::vector<IgraSounding> ReadIgra2(const std::string& text) {
    std::vector<IgraSounding> soundings;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        IgraSounding sounding{ReadHeader(line), {}};
        for (int i = 0; i < sounding.header.levels; ++i) {
            if (!std::getline(in, line))
                throw std::runtime_error("fewer levels than the header counts");
            sounding.levels.push_back(ReadLevel(line));
        }
        soundings.push_back(std::move(sounding));
    }
    return soundings;
}

// --- The tests.

void ExpectNear(const std::optional<double>& read, const std::optional<double>& written,
                double tolerance, const char* what) {
    // Presence is compared first, since a missing value must stay missing and the optionals are
    // dereferenced below. ASSERT leaves only this helper; the caller goes on with the next field.
    ASSERT_EQ(read.has_value(), written.has_value()) << what;
    if (read) { // half the format's unit, rounded either way
        // The extra 1e-9 covers binary rounding when a value lies exactly between two units: a
        // dew-point depression of 15.2 - 10.05 = 5.15 is 0.05 away from both 5.1 and 5.2.
        EXPECT_NEAR(*read, *written, tolerance + 1e-9) << what;
    }
}

class Igra2Levels : public testing::TestWithParam<ExchangeCase> {};

TEST_P(Igra2Levels, ReadBackByTheFormatsColumnsEqualTheLevels) {
    const ExchangeFlight flight = ExchangeFlightOf(GetParam());
    const std::vector<IgraSounding> read = ReadIgra2(Igra2SoundingText(flight));
    ASSERT_EQ(read.size(), 1u);
    ASSERT_EQ(read[0].levels.size(), flight.levels.size());
    for (std::size_t i = 0; i < flight.levels.size(); ++i) {
        SCOPED_TRACE(i);
        const ExchangeLevel& written = flight.levels[i];
        const SoundingLevel& l = written.level;
        const IgraLevel& r = read[0].levels[i];
        // Direction and speed are expected only as a pair; the 780 hPa level has neither, so both
        // must read as missing.
        const bool wind = l.dir && l.speed;
        ExpectNear(r.seconds, written.secondsSinceLaunch, 0.5, "elapsed time");
        ExpectNear(r.p, l.p, 0.005, "pressure");
        ExpectNear(r.z, l.z, 0.5, "height");
        ExpectNear(r.t, l.t, 0.05, "temperature");
        ExpectNear(r.rh, l.rh, 0.05, "humidity");
        // The format holds the difference from the temperature, not the dew point, so without a
        // dew point it is missing as well.
        ExpectNear(r.depression, l.td ? std::optional(l.t - *l.td) : std::nullopt, 0.05,
                   "dew-point depression");
        ExpectNear(r.dir, wind ? l.dir : std::nullopt, 0.5, "wind direction");
        ExpectNear(r.speed, wind ? l.speed : std::nullopt, 0.05, "wind speed");
        // The major type tells standard pressures (1) from others (2). The minor type marks the
        // first level as surface (1) and the 200 hPa level as tropopause (2); the flight ending at
        // 700 hPa has no such level.
        EXPECT_EQ(r.majorType, IsStandardPressure(l.p) ? 1 : 2);
        EXPECT_EQ(r.minorType, i == 0 ? 1 : (l.p == 200 ? 2 : 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Flights, Igra2Levels, testing::ValuesIn(ExchangeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Igra2Header, NamesTheWmoStationTheNominalHourAndTheReleaseTime) {
    ExchangeFlight flight = ExchangeFlightOf(ExchangeCases().front());
    // Sixteen minutes before the new year, the nominal date and hour move to 1 January 2025, 0
    // UTC, while the release time keeps the true 2344.
    flight.launch = std::chrono::sys_days{std::chrono::year(2024) / 12 / 31} +
                    std::chrono::hours(23) + std::chrono::minutes(44);
    const IgraHeader h = ReadIgra2(Igra2SoundingText(flight)).at(0).header;
    EXPECT_EQ(h.id, "RSM00027612");
    EXPECT_EQ(std::tie(h.year, h.month, h.day, h.hour), std::make_tuple(2025, 1, 1, 0));
    EXPECT_EQ(h.releaseTime, 2344);
    EXPECT_EQ(h.levels, 6);
    EXPECT_EQ(h.pressureSource, "vktarchv");
    EXPECT_NEAR(*h.latitude, 55.75, 1e-4);
    // Stored in ten-thousandths of a degree, 37.61667 becomes 37.6167, hence the tolerance.
    EXPECT_NEAR(*h.longitude, 37.61667, 1e-4);

    // The index is a field of the flight itself, so the header can still name the station and only
    // the coordinates go missing.
    flight.station.reset(); // a station file without its coordinates
    const IgraHeader unlocated = ReadIgra2(Igra2SoundingText(flight)).at(0).header;
    EXPECT_FALSE(unlocated.latitude || unlocated.longitude);
}

TEST(Igra2Header, SouthernAndWesternCoordinatesKeepTheirColumns) {
    ExchangeFlight flight = ExchangeFlightOf(ExchangeCases().front());
    // The widest values: -899999 takes all seven characters of columns 56 to 62, and -1799999 all
    // eight of columns 64 to 71.
    flight.station->Latitude = -89.9999;
    flight.station->Longitude = -179.9999;
    const IgraHeader h = ReadIgra2(Igra2SoundingText(flight)).at(0).header;
    EXPECT_NEAR(*h.latitude, -89.9999, 1e-6);
    EXPECT_NEAR(*h.longitude, -179.9999, 1e-6);
}

TEST(Igra2Document, AFlightWithoutIndexOrLaunchIsRefusedAndNothingIsWritten) {
    TempFolder folder;
    const auto target = folder.Path() / "station.txt";
    ExchangeFlight good = ExchangeFlightOf(ExchangeCases().front());
    ExchangeFlight noIndex = good, noLaunch = good;
    noIndex.wmoIndex.reset();
    noLaunch.launch.reset();
    for (const ExchangeFlight& bad : {noIndex, noLaunch}) {
        // The good flight comes first, so a writer that refused only on reaching the bad one could
        // already have created the file.
        const std::vector<ExchangeFlight> flights{good, bad};
        EXPECT_THROW(WriteIgra2Document(target, flights), Igra2Unwritable);
        EXPECT_FALSE(std::filesystem::exists(target));
    }
}

TEST(Igra2Document, SoundingsFollowEachOtherInTheOrderGiven) {
    TempFolder folder;
    const auto cases = ExchangeCases();
    std::vector<ExchangeFlight> flights{ExchangeFlightOf(cases[0]), ExchangeFlightOf(cases[3])};
    flights[1].launch = *flights[0].launch + std::chrono::hours(12);    // 17:30
    // By the launch alone, 17:30 would count back to 17, so reading 18 shows that the message's
    // time takes precedence.
    flights[1].nominal = *flights[1].launch + std::chrono::minutes(30); // its message: 18 UTC
    WriteIgra2Document(folder.Path() / "station.txt", flights);
    const auto read = ReadIgra2(folder.Read("station.txt"));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].header.hour, 5); // launched 05:30, no message
    EXPECT_EQ(read[1].header.hour, 18);
    EXPECT_EQ(read[1].header.releaseTime, 1730);
    EXPECT_EQ(read[1].levels.size(), 5u);
}

TEST(Igra2Levels, AValueBeyondItsColumnsIsMissingAndTheColumnsHold) {
    ExchangeFlight flight = ExchangeFlightOf(ExchangeCases().front());
    flight.levels[2].level.speed = 12345.6;      // a damaged level: 123456 tenths do not fit
    // 61000 s is 1016 minutes 40 seconds, or 101640 in MMMSS, one digit more than columns 4 to 8
    // hold.
    flight.levels[2].secondsSinceLaunch = 61000; // more than 999 minutes
    const IgraLevel r = ReadIgra2(Igra2SoundingText(flight)).at(0).levels[2];
    EXPECT_FALSE(r.speed);
    EXPECT_FALSE(r.seconds);
    // The direction was not damaged and stays, although the speed beside it is missing.
    EXPECT_TRUE(r.dir);
}

} // namespace
} // namespace vkt
