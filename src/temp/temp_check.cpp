#include "temp/temp_check.h"

#include "store/launch_time.h"
#include "temp/flight_values.h"
#include "temp/temp_groups.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace vkt {

namespace {

// A coded value agrees within its resolution and this share of it for rounding.
constexpr double RoundingShare = 0.05;
// The nominal time (YY GG) and the launch time (8GGgg) agree with the flight's name
// within this many minutes.
constexpr int TimeWindowMinutes = 90;
// Below this speed (m/s) a direction is not compared.
constexpr double CalmSpeed = 1.0;
// Part A holds the tropopauses and maximum winds at and below this pressure's height.
constexpr double PartAUpperPressure = 100;

using SysMinutes = std::chrono::sys_time<std::chrono::minutes>;

double Tolerance(double resolution) {
    return resolution * (1 + RoundingShare);
}

double TurnBetween(double from, double to) {
    double turn = std::fmod(to - from, 360.0);
    if (turn > 180)
        turn -= 360;
    if (turn < -180)
        turn += 360;
    return turn;
}

bool InPartRange(char part, double p) {
    return part == 'A' || part == 'B' ? p >= PartAUpperPressure : p < PartAUpperPressure;
}

double PressureResolution(char part) {
    return part == 'C' || part == 'D' ? 0.1 : 1.0;
}

class TempChecker {
public:
    TempChecker(const TempMessage& message, const TempFlight& flight)
        : message_(message), flight_(flight), named_(LaunchOfFlightName(flight.name)) {}

    std::vector<TempMismatch> Run() {
        for (const TempPart& part : message_.parts)
            CheckTime(part);
        if (!flight_.sounding || flight_.sounding->levels.empty())
            return std::move(mismatches_);
        for (const TempLevel& level : message_.standard)
            CheckStandardLevel(level);
        // A message sent twice is checked for dropped surfaces once.
        for (char partId : {'A', 'C'})
            if (const TempPart* part = message_.Part(partId); part && !part->nil)
                CheckDroppedSurfaces(*part);
        for (const TempLevel& level : message_.significant)
            CheckSignificantLevel(level, true);
        for (const TempLevel& level : message_.wind)
            CheckSignificantLevel(level, false);
        if (flight_.analysis) {
            CheckTropopauses();
            CheckMaxWinds();
        }
        return std::move(mismatches_);
    }

private:
    const std::vector<SoundingLevel>& Levels() const { return flight_.sounding->levels; }

    void Add(const GroupPlace& place, std::optional<double> p, std::string quantity,
             std::optional<double> coded, std::optional<double> flight,
             std::optional<double> difference) {
        mismatches_.push_back({place, p, std::move(quantity), coded, flight, difference});
    }
    void CompareValue(const GroupPlace& place, double p, std::string quantity, double coded,
                      double flight, double resolution) {
        if (std::fabs(coded - flight) > Tolerance(resolution))
            Add(place, p, std::move(quantity), coded, flight, coded - flight);
    }

    // The wind unit of each part's first copy.
    bool Knots(char part) const {
        const TempPart* first = message_.Part(part);
        return first && first->knots;
    }

    // --- Day and hour --------------------------------------------------------------

    void CheckTime(const TempPart& part) {
        if (!named_ || !part.day)
            return;
        using namespace std::chrono;
        const year_month_day launchDate = named_->date.date;
        const sys_days launchDay{launchDate};
        const unsigned day = static_cast<unsigned>(launchDate.day());
        if (!named_->timeOfDay || !part.hour) {
            if (static_cast<unsigned>(*part.day) != day)
                Add(part.dayGroup, {}, "day", *part.day, day, *part.day - static_cast<double>(day));
            return;
        }
        const minutes launch = *named_->timeOfDay;
        const auto nominal = NominalTime(launchDate, *part.day, *part.hour);
        const minutes offset = nominal - (launchDay + launch);
        if (std::chrono::abs(offset) > minutes(TimeWindowMinutes)) {
            const auto dayOf = [&](minutes shift) {
                return static_cast<unsigned>(
                    year_month_day(floor<days>(launchDay + launch + shift)).day());
            };
            const unsigned coded = static_cast<unsigned>(*part.day);
            const double launchHours = launch.count() / 60.0;
            if (coded != dayOf(minutes(-TimeWindowMinutes)) && coded != day &&
                coded != dayOf(minutes(TimeWindowMinutes)))
                Add(part.dayGroup, {}, "day", coded, day, static_cast<double>(coded) - day);
            else
                Add(part.dayGroup, {}, "hour", *part.hour, launchHours, *part.hour - launchHours);
        }
        if (part.launchHour && part.launchMinute) {
            const double coded = *part.launchHour + *part.launchMinute / 60.0;
            const double namedHours = launch.count() / 60.0;
            const double difference = std::fmod(coded - namedHours + 36.0, 24.0) - 12.0;
            if (std::fabs(difference) * 60 > TimeWindowMinutes)
                Add(part.launchGroup, {}, "launchTime", coded, namedHours, difference);
        }
    }

    // The coded day and hour taken in the month of the launch, the month before or the
    // month after, whichever lies nearest the launch.
    static SysMinutes NominalTime(std::chrono::year_month_day launch, int day, int hour) {
        using namespace std::chrono;
        const sys_days launchDay{launch};
        SysMinutes best{};
        auto bestDistance = minutes::max();
        for (int shift : {-1, 0, 1}) {
            const year_month ym = year_month(launch.year(), launch.month()) + months(shift);
            const year_month_day candidate{ym.year(), ym.month(),
                                           std::chrono::day(static_cast<unsigned>(day))};
            if (!candidate.ok())
                continue;
            const SysMinutes time = sys_days(candidate) + hours(hour);
            const auto distance = std::chrono::abs(time - SysMinutes(launchDay));
            if (distance < bestDistance) {
                bestDistance = distance;
                best = time;
            }
        }
        return best;
    }

    // --- Levels --------------------------------------------------------------------

    // The temperature, dew-point depression and wind of a level against the flight's.
    void CompareLevel(const TempLevel& coded, const FlightValues& flight) {
        if (coded.t)
            CompareValue(coded.temperatureGroup, coded.p, "t", *coded.t, flight.t, 0.1);
        if (coded.dd)
            CompareDepression(coded, flight);
        CompareWind(coded.windGroup, coded.p, coded.dir, coded.speed, flight, Knots(coded.part));
    }

    void CompareDepression(const TempLevel& coded, const FlightValues& flight) {
        const double dd = *coded.dd;
        if (!flight.rh) {
            Add(coded.temperatureGroup, coded.p, "dd", dd, {}, {});
            return;
        }
        // DD codes tenths up to 5.0 °C and whole degrees above.
        const double tolerance = Tolerance(dd <= 5.0 ? 0.1 : 1.0);
        const DepressionRange range = DepressionRangeOf(flight.t, *flight.rh);
        const double high = range.high.value_or(std::numeric_limits<double>::infinity());
        if (dd >= range.low - tolerance && dd <= high + tolerance)
            return;
        const double nearest = dd < range.low ? range.low : high;
        Add(coded.temperatureGroup, coded.p, "dd", dd, nearest, dd - nearest);
    }

    void CompareWind(const GroupPlace& place, double p, std::optional<double> dir,
                     std::optional<double> speed, const FlightValues& flight, bool knots) {
        // A direction without a speed is not compared.
        if (!speed)
            return;
        if (!flight.speed || !flight.dir) {
            Add(place, p, "speed", speed, {}, {});
            return;
        }
        CompareValue(place, p, "speed", *speed, *flight.speed,
                     knots ? MetresPerSecondPerKnot : 1.0);
        if (!dir || *speed < CalmSpeed || *flight.speed < CalmSpeed)
            return;
        const double turn = TurnBetween(*flight.dir, *dir);
        if (std::fabs(turn) > Tolerance(5.0))
            Add(place, p, "dir", *dir, *flight.dir, turn);
    }

    void CheckSurfacePressure(const TempLevel& coded) {
        CompareValue(coded.pressureGroup, coded.p, "p", coded.p, Levels().front().p, 1.0);
    }

    void CheckStandardLevel(const TempLevel& coded) {
        if (coded.surface) {
            CheckSurfacePressure(coded);
            CompareLevel(coded, *FlightValuesAt(*flight_.sounding, Levels().front().p));
            return;
        }
        const auto flight = FlightValuesAt(*flight_.sounding, coded.p);
        if (!flight) {
            // Below the ground the code gives an extrapolated height and no values.
            if (coded.p < Levels().back().p && (coded.t || coded.speed))
                Add(coded.pressureGroup, coded.p, "surface", coded.z, {}, {});
            return;
        }
        if (coded.z)
            CompareValue(coded.pressureGroup, coded.p, "z", *coded.z, flight->z,
                         coded.p >= 700 ? 1.0 : 10.0);
        CompareLevel(coded, *flight);
    }

    // The standard surfaces of the flight's pressures that the part leaves out, reported
    // at the group that follows where they belong.
    void CheckDroppedSurfaces(const TempPart& part) {
        const double bottom = Levels().front().p;
        const double top = Levels().back().p;
        for (const StandardSurface& surface : StandardSurfaces(part.part)) {
            if (surface.p > bottom || surface.p < top)
                continue;
            const auto coded = std::find_if(
                message_.standard.begin(), message_.standard.end(), [&](const TempLevel& l) {
                    return l.part == part.part && !l.surface && l.p == surface.p;
                });
            if (coded != message_.standard.end())
                continue;
            const auto after = std::find_if(
                message_.standard.begin(), message_.standard.end(), [&](const TempLevel& l) {
                    return l.part == part.part && !l.surface && l.p < surface.p;
                });
            const GroupPlace place =
                after != message_.standard.end() ? after->pressureGroup : part.lastGroup;
            Add(place, surface.p, "surface", {}, FlightValuesAt(*flight_.sounding, surface.p)->z,
                {});
        }
    }

    void CheckSignificantLevel(const TempLevel& coded, bool temperature) {
        if (coded.surface)
            CheckSurfacePressure(coded);
        const double p = coded.surface ? Levels().front().p : coded.p;
        const auto flight = FlightValuesAt(*flight_.sounding, p);
        if (!flight) {
            Add(coded.pressureGroup, coded.p, "p", coded.p, {}, {});
            return;
        }
        if (temperature) {
            if (coded.t)
                CompareValue(coded.temperatureGroup, coded.p, "t", *coded.t, flight->t, 0.1);
            if (coded.dd)
                CompareDepression(coded, *flight);
        } else {
            CompareWind(coded.windGroup, coded.p, coded.dir, coded.speed, *flight,
                        Knots(coded.part));
        }
    }

    // --- Tropopauses and maximum winds against the analysis ------------------------

    // Pairs each coded level with the nearest unpaired analysed one of its part's
    // pressures; returns, per coded level, the analysed index or none.
    template <class Coded>
    std::vector<std::optional<std::size_t>> Pair(const std::vector<Coded>& coded,
                                                 const std::vector<double>& analysed,
                                                 std::vector<bool>& paired) const {
        std::vector<std::optional<std::size_t>> pairs;
        for (const Coded& level : coded) {
            std::optional<std::size_t> best;
            for (std::size_t i = 0; i < analysed.size(); ++i) {
                if (paired[i] || !InPartRange(level.part, analysed[i]))
                    continue;
                if (!best ||
                    std::fabs(analysed[i] - level.p) < std::fabs(analysed[*best] - level.p))
                    best = i;
            }
            if (best)
                paired[*best] = true;
            pairs.push_back(best);
        }
        return pairs;
    }

    // A coded level whose pressure the analysis does not confirm: one mismatch of "p".
    bool PressureAgrees(const GroupPlace& place, double coded, std::optional<double> analysed,
                        char part) {
        if (analysed && std::fabs(coded - *analysed) <= Tolerance(PressureResolution(part)))
            return true;
        Add(place, coded, "p", coded, analysed,
            analysed ? std::optional<double>(coded - *analysed) : std::nullopt);
        return false;
    }

    // Analysed levels that no coded group names, in the parts that are there.
    void ReportUncoded(const std::vector<double>& analysed, const std::vector<bool>& paired,
                       const std::string& quantity, std::optional<GroupPlace> TempPart::*section) {
        for (std::size_t i = 0; i < analysed.size(); ++i) {
            if (paired[i])
                continue;
            const TempPart* part = message_.Part(analysed[i] >= PartAUpperPressure ? 'A' : 'C');
            if (!part || part->nil)
                continue;
            Add((part->*section).value_or(part->lastGroup), analysed[i], quantity, {}, analysed[i],
                {});
        }
    }

    void CheckTropopauses() {
        std::vector<double> analysed;
        for (const LevelPoint& t : flight_.analysis->tropopauses)
            analysed.push_back(t.p);
        std::vector<bool> paired(analysed.size(), false);
        const auto pairs = Pair(message_.tropopauses, analysed, paired);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const TempLevel& coded = message_.tropopauses[i];
            const auto p = pairs[i] ? std::optional<double>(analysed[*pairs[i]]) : std::nullopt;
            if (!PressureAgrees(coded.pressureGroup, coded.p, p, coded.part))
                continue;
            if (const auto flight = FlightValuesAt(*flight_.sounding, coded.p))
                CompareLevel(coded, *flight);
        }
        ReportUncoded(analysed, paired, "tropopause", &TempPart::tropopauseSection);
    }

    void CheckMaxWinds() {
        std::vector<double> analysed;
        for (const MaxWind& w : flight_.analysis->maxWinds)
            analysed.push_back(w.p);
        std::vector<bool> paired(analysed.size(), false);
        const auto pairs = Pair(message_.maxWinds, analysed, paired);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const TempMaxWind& coded = message_.maxWinds[i];
            const auto p = pairs[i] ? std::optional<double>(analysed[*pairs[i]]) : std::nullopt;
            if (!PressureAgrees(coded.pressureGroup, coded.p, p, coded.part))
                continue;
            if (const auto flight = FlightValuesAt(*flight_.sounding, coded.p))
                CompareWind(coded.windGroup, coded.p, coded.dir, coded.speed, *flight,
                            Knots(coded.part));
        }
        ReportUncoded(analysed, paired, "maxWind", &TempPart::maxWindSection);
    }

    const TempMessage& message_;
    const TempFlight& flight_;
    // The launch date and time of the flight's name.
    const std::optional<FlightNameLaunch> named_;
    std::vector<TempMismatch> mismatches_;
};

} // namespace

std::vector<TempMismatch> CheckTempMessage(const TempMessage& message, const TempFlight& flight) {
    return TempChecker(message, flight).Run();
}

} // namespace vkt
