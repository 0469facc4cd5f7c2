// The check against many generated flights whose message a coder written here sends by
// the rules of the code: temperatures to the tenth with the sign in its parity,
// significant levels in whole hPa (tenths in part D), the tropopause and maximum wind
// at the levels the flight marks, or at a level as fast as the analysed maximum. No such
// message may disagree; one error planted in any quantity is found exactly once.
#include "temp/temp_check.h"

#include "analysis/thermodynamics.h"
#include "temp/flight_values.h"
#include "temp/temp_decoder.h"
#include "temp/temp_groups.h"
#include "temp_test_flight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

namespace vkt {
namespace {

std::string Figures(long value, int width) {
    char text[8];
    const long modulo = width == 3 ? 1000 : 100;
    std::snprintf(text, sizeof text, "%0*ld", width, ((value % modulo) + modulo) % modulo);
    return text;
}

// A flight of the generator: its sounding, the levels it marks, what the analysis found.
struct GeneratedFlight {
    Sounding sounding;
    std::vector<FlightLevelMark> marks;
    SoundingAnalysis analysis;
    std::size_t tropopause = 0; // the level the message codes as tropopause
    std::size_t maxWind = 0;    // ... and as maximum wind
};

double Uniform(std::mt19937& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

double Tenths(double value) {
    return std::round(value * 10) / 10;
}

// Levels from the ground up to about 8 hPa, every 5 to 45 hPa in the troposphere (the
// pressure to a tenth), a lapse rate to the tropopause and a jet below it.
GeneratedFlight Generate(std::mt19937& random) {
    GeneratedFlight flight;
    double z = std::round(Uniform(random, 80, 300));
    // A station's pressure from a sea-level pressure of 990 to 1035 hPa.
    double p = Tenths(Uniform(random, 990, 1035) * std::exp(-z / 8000));
    double t = Tenths(Uniform(random, -25, 32));
    const double tropopauseHeight = Uniform(random, 8500, 13000);
    const double jetHeight = Uniform(random, 7000, tropopauseHeight);
    const double jet = std::round(Uniform(random, 20, 70));
    const double turn = Uniform(random, -90, 90);
    const double baseDir = Uniform(random, 0, 360);
    auto& levels = flight.sounding.levels;
    while (p > 8) {
        const double rh = std::round(Uniform(random, 5, 100));
        const double speed = std::round(3 + jet * std::exp(-std::pow((z - jetHeight) / 3000, 2)) +
                                        Uniform(random, 0, 3));
        const double dir = std::fmod(baseDir + turn * z / 20000 + 360, 360);
        SoundingLevel level{p, z, t, {}, {}, std::round(dir), speed};
        if (p >= 100) {
            level.rh = rh;
            level.td = DewPointFromHumidity(t, rh);
        }
        levels.push_back(level);
        const double step = p > 100 ? Uniform(random, 5, 45) : p * Uniform(random, 0.08, 0.2);
        double next = Tenths(p - step);
        if (next < 100 && next >= 99.9)
            next = 99.8; // 99.95 to 100 hPa would be "000" tenths in part D
        const bool troposphere = z < tropopauseHeight && t > -72;
        if (!troposphere && !flight.tropopause && p >= 100)
            flight.tropopause = levels.size() - 1;
        const double lapse = troposphere ? Uniform(random, 0.005, 0.0085) : -0.0005;
        const double kelvin = t + 273.15;
        const double dz = 29.2713 * kelvin * std::log(p / next);
        z = std::round(z + dz);
        t = Tenths(t - lapse * dz);
        p = next;
    }
    // The marked tropopause: the first level where the temperature stops falling; the
    // maximum wind: the fastest level below 100 hPa's height.
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].p >= 100 && *levels[i].speed > *levels[flight.maxWind].speed)
            flight.maxWind = i;
    if (!flight.tropopause)
        flight.tropopause = levels.size() / 2;
    const SoundingLevel& top = levels[flight.tropopause];
    const SoundingLevel& fastest = levels[flight.maxWind];
    flight.analysis.tropopauses.push_back({top.p, top.z, top.t});
    flight.analysis.maxWinds.push_back({fastest.p, fastest.z, *fastest.speed, *fastest.dir});
    switch (random() % 3) {
    case 0: // marked where the analysis finds them
        flight.marks = {{top.p, 'T'}, {fastest.p, 'M'}};
        break;
    case 1: // marked, the analysis a few hPa away (it interpolates more finely)
        flight.marks = {{top.p, 'T'}, {fastest.p, 'M'}};
        flight.analysis.tropopauses[0].p = top.p + Uniform(random, 3, 10);
        flight.analysis.maxWinds[0].p = fastest.p - Uniform(random, 3, 10);
        break;
    default: // unmarked; a second level as fast as the maximum is the one coded
        if (flight.maxWind + 1 < levels.size() && levels[flight.maxWind + 1].p >= 100) {
            levels[flight.maxWind + 1].speed = fastest.speed;
            flight.maxWind += 1;
        }
        break;
    }
    return flight;
}

// What to spoil in the message: a quantity at a level.
struct Planted {
    std::string quantity; // empty: nothing
    double p = 0;
    char part = 'A';
};

class Coder {
public:
    Coder(const GeneratedFlight& flight, const Planted& planted, bool knots)
        : flight_(flight), levels_(flight.sounding.levels), planted_(planted), knots_(knots) {}

    std::string Message() {
        std::string text = "КН-04\n";
        for (char part : {'A', 'B', 'C', 'D'})
            text += Part(part) + "=\n";
        return text;
    }

private:
    bool Spoilt(std::string_view quantity, double p) const {
        return planted_.quantity == quantity && planted_.part == part_ &&
               std::fabs(planted_.p - p) < 0.01;
    }

    std::string Temperature(const FlightValues& v) const {
        std::optional<double> dd;
        if (v.td)
            dd = v.t - *v.td;
        if (dd && Spoilt("dd", v.p))
            *dd += 4;
        return TemperatureGroup(v.t + (Spoilt("t", v.p) ? 1.5 : 0), dd);
    }
    // As a station's coder writes TTTaDD: the temperature rounded to the tenth, then
    // moved a tenth up or down where that tenth's parity gives the wrong sign (-10.6 is
    // sent as -10.5 or -10.7), the depression from the flight.
    static std::string TemperatureGroup(double t, std::optional<double> dd) {
        long tenths = std::lround(std::fabs(t) * 10);
        if ((tenths % 2 != 0) != (t < 0))
            tenths += tenths % 4 < 2 ? 1 : -1;
        const std::string group = test::TemperatureGroup(t, dd);
        return Figures(tenths, 3) + group.substr(3);
    }
    std::string Wind(const FlightValues& v) const {
        std::optional<double> dir = v.dir;
        std::optional<double> speed = v.speed;
        if (dir && Spoilt("dir", v.p))
            *dir = std::fmod(*dir + 45, 360);
        if (speed && Spoilt("speed", v.p))
            *speed += 8;
        return test::WindGroup(dir, speed, knots_);
    }
    // Whole hPa (the thousands left out), or tenths.
    static std::string Pressure(double p, bool tenths) {
        return Figures(std::lround(tenths ? p * 10 : p), 3);
    }
    std::string Day(char part) const {
        return Figures(31 + (knots_ ? 50 : 0), 2) + "06" +
               (part == 'B'   ? "8"
                : part == 'D' ? "/"
                              : "1");
    }

    std::string Part(char part) {
        part_ = part;
        std::string text = std::string("TT") + part + part + " " + Day(part) + " 27612";
        const auto add = [&](const std::string& group) { text += " " + group; };
        if (part == 'A' || part == 'C')
            StandardPart(part, add);
        else
            SignificantPart(part, add);
        return text;
    }

    template <class Add> void StandardPart(char part, Add add) {
        const SoundingLevel& ground = levels_.front();
        if (part == 'A') {
            const FlightValues surface = *FlightValuesAt(flight_.sounding, ground.p);
            add("99" + Pressure(ground.p + (Spoilt("p", ground.p) ? 5 : 0), false));
            add(Temperature(surface));
            add(Wind(surface));
        }
        for (const StandardSurface& s : StandardSurfaces(part)) {
            const auto v = FlightValuesAt(flight_.sounding, s.p);
            if (!v)
                continue;
            const double z = v->z + (Spoilt("z", s.p) ? 60 : 0);
            add(std::string(s.indicator) +
                Figures(s.decametres ? std::lround(z / 10) : std::lround(z), 3));
            add(Temperature(*v));
            add(Wind(*v));
        }
        if (part == 'C') {
            add("88999");
            add("77999");
            return;
        }
        const SoundingLevel& top = Coded(flight_.tropopause, "tropopause");
        const FlightValues tropopause = *FlightValuesAt(flight_.sounding, top.p);
        add("88" + Pressure(top.p, false));
        add(Temperature(tropopause));
        add(Wind(tropopause));
        const SoundingLevel& fastest = Coded(flight_.maxWind, "maxWind");
        add("77" + Pressure(fastest.p, false));
        add(Wind(*FlightValuesAt(flight_.sounding, fastest.p)));
    }

    // The level the message codes, or for a planted error a wrong one.
    const SoundingLevel& Coded(std::size_t index, std::string_view quantity) const {
        if (planted_.quantity != quantity)
            return levels_[index];
        return levels_[*WrongLevel(flight_, index)];
    }

public:
    // A level of part A far from the one at index and slower by more than the speed's
    // tolerance: neither a tropopause nor a maximum wind there.
    static std::optional<std::size_t> WrongLevel(const GeneratedFlight& flight, std::size_t index) {
        const auto& levels = flight.sounding.levels;
        for (std::size_t i = 1; i < levels.size(); ++i)
            if (levels[i].p >= 100 && std::fabs(levels[i].p - levels[index].p) > 40 &&
                *levels[i].speed < *levels[index].speed - 5 &&
                std::fabs(levels[i].p - levels[flight.maxWind].p) > 40)
                return i;
        return std::nullopt;
    }

private:
    template <class Add> void SignificantPart(char part, Add add) {
        std::vector<std::string> winds{"21212"};
        int n = part == 'B' ? 0 : 1;
        for (const SoundingLevel& level : levels_) {
            if ((part == 'B') != (level.p >= 100))
                continue;
            const int digit = n == 0 ? 0 : (n - 1) % 9 + 1;
            ++n;
            const std::string head =
                std::string(2, static_cast<char>('0' + digit)) + Pressure(level.p, part == 'D');
            const FlightValues v = *FlightValuesAt(flight_.sounding, level.p);
            add(head);
            add(Temperature(v));
            winds.push_back(head);
            winds.push_back(Wind(v));
        }
        for (const std::string& group : winds)
            add(group);
    }

    const GeneratedFlight& flight_;
    const std::vector<SoundingLevel>& levels_;
    Planted planted_;
    bool knots_;
    char part_ = 'A';
};

// A generated flight whose heights the code can carry: 70 hPa below 20 km (its hhh
// leaves out only the ten-thousands of metres).
GeneratedFlight GenerateCodable(std::mt19937& random) {
    for (;;) {
        GeneratedFlight flight = Generate(random);
        const auto at70 = FlightValuesAt(flight.sounding, 70);
        if (at70 && at70->z < 19990)
            return flight;
    }
}

TempCheckResult CheckCoded(const GeneratedFlight& flight, const Planted& planted, bool knots) {
    const TempMessage message = DecodeTempMessage(Coder(flight, planted, knots).Message());
    EXPECT_TRUE(message.problems.empty())
        << message.problems.front().text << ": " << message.problems.front().reason;
    return CheckTempMessage(
        message, {&flight.sounding, &flight.analysis, test::TestFlightName, flight.marks});
}

// A level of part B with a moist enough air for a depression error to stand out, and one
// with wind enough for a direction.
double LevelWith(const GeneratedFlight& flight, bool moist) {
    for (const SoundingLevel& level : flight.sounding.levels)
        if (level.p >= 300 && level.p != flight.sounding.levels.front().p &&
            (moist ? *level.rh >= 30 : *level.speed >= 5))
            return level.p;
    return 0;
}

TEST(TempCheckProperty, CorrectMessagesAgreeAndEachPlantedErrorIsFoundOnce) {
    std::mt19937 random(20081231);
    for (int n = 0; n < 300; ++n) {
        const GeneratedFlight flight = GenerateCodable(random);
        const bool knots = n % 4 == 3;
        SCOPED_TRACE("flight " + std::to_string(n));
        const TempCheckResult correct = CheckCoded(flight, {}, knots);
        EXPECT_TRUE(correct.mismatches.empty()) << test::Describe(correct.mismatches);
        EXPECT_TRUE(correct.Compared());

        const double ground = flight.sounding.levels.front().p;
        const double moist = LevelWith(flight, true);
        const double windy = LevelWith(flight, false);
        const Planted planted[] = {
            {"t", 500},         {"z", 500},          {"speed", 850},    {"p", ground},
            {"dd", moist, 'B'}, {"dir", windy, 'B'}, {"tropopause", 0}, {"maxWind", 0},
        };
        for (const Planted& error : planted) {
            if (error.p == 0 && (error.quantity == "dd" || error.quantity == "dir"))
                continue;
            if ((error.quantity == "tropopause" && !Coder::WrongLevel(flight, flight.tropopause)) ||
                (error.quantity == "maxWind" && !Coder::WrongLevel(flight, flight.maxWind)))
                continue;
            SCOPED_TRACE(error.quantity);
            const auto found = CheckCoded(flight, error, knots).mismatches;
            ASSERT_EQ(found.size(), 1u) << test::Describe(found);
            const bool level = error.quantity == "tropopause" || error.quantity == "maxWind";
            EXPECT_EQ(found[0].quantity, level ? "p" : error.quantity);
            if (!level) {
                EXPECT_NEAR(*found[0].p, error.quantity == "p" ? ground + 5 : error.p, 0.6);
            }
        }
    }
}

} // namespace
} // namespace vkt
