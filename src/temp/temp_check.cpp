#include "temp/temp_check.h"

#include "analysis/thermodynamics.h"
#include "store/launch_time.h"
#include "temp/flight_values.h"
#include "temp/temp_groups.h"
#include "temp/temp_quantity_names.h"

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
// The sign of a temperature is the parity of its tenths: -10.6 °C can only be coded
// -10.5 or -10.7, so the coded value may lie this far (°C) beyond the resolution.
constexpr double ParityAllowance = 0.1;
// A level mark of the flight counts at a coded pressure within half its step and this
// margin (hPa) for the single precision of the level table.
constexpr double SamePressureMargin = 0.005;
// DD in tenths below this depression (°C), in whole degrees from it.
constexpr double DepressionTenthsUpTo = 4.95;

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

// The values a quantity may take, low to high.
struct Range {
    double low = 0;
    double high = 0;
};

// The range of a quantity over the values a coded pressure stands for.
template <class Get> Range RangeOf(const FlightSpan& flight, Get get) {
    const double at = *std::optional<double>(get(flight.at));
    Range range{at, at};
    for (const FlightValues& v : flight.candidates)
        if (const std::optional<double> value = get(v)) {
            range.low = std::min(range.low, *value);
            range.high = std::max(range.high, *value);
        }
    return range;
}

// The dew-point depression the flight has: from the sounding's dew point where it holds
// one, else from the humidity.
std::optional<double> FlightDepression(const FlightValues& v) {
    if (v.td)
        return std::max(0.0, v.t - *v.td);
    if (v.rh)
        if (const auto td = DewPointFromHumidity(v.t, *v.rh))
            return std::max(0.0, v.t - *td);
    return std::nullopt;
}

// The depressions that the sounding's dew point and its whole-percent humidity allow
// over the values a coded pressure stands for; none without either.
std::optional<Range> AllowedDepressions(const FlightSpan& flight) {
    std::optional<Range> range;
    const auto add = [&](double low, double high) {
        range = range ? Range{std::min(range->low, low), std::max(range->high, high)}
                      : Range{low, high};
    };
    for (const FlightValues& v : flight.candidates) {
        if (v.td)
            add(std::max(0.0, v.t - *v.td), std::max(0.0, v.t - *v.td));
        if (v.rh) {
            const DepressionRange humidity = DepressionRangeOf(v.t, *v.rh);
            add(humidity.low, humidity.high.value_or(std::numeric_limits<double>::infinity()));
        }
    }
    return range;
}

TempCheckRow NewRow(const GroupPlace& place, std::string kind, double p) {
    TempCheckRow row;
    row.place = place;
    row.kind = std::move(kind);
    row.p = p;
    return row;
}

// The flight's values where only one level stands for the coded pressure.
FlightSpan SpanOf(const SoundingLevel& level) {
    const FlightValues values{level.p,  level.z,   level.t,    level.td,
                              level.rh, level.dir, level.speed};
    return {values, {values}, false};
}

// The turn from the nearest direction the flight allows to the coded one: none inside
// the arc between the two ends of an interpolated span.
double TurnOutside(const FlightSpan& flight, double dir) {
    double nearest = TurnBetween(*flight.at.dir, dir);
    for (const FlightValues& v : flight.candidates)
        if (v.dir && std::fabs(TurnBetween(*v.dir, dir)) < std::fabs(nearest))
            nearest = TurnBetween(*v.dir, dir);
    if (flight.interpolated && flight.candidates.size() == 2 && flight.candidates[0].dir &&
        flight.candidates[1].dir) {
        const double arc = TurnBetween(*flight.candidates[0].dir, *flight.candidates[1].dir);
        const double into = TurnBetween(*flight.candidates[0].dir, dir);
        if (arc >= 0 ? into >= 0 && into <= arc : into <= 0 && into >= arc)
            return 0;
    }
    return nearest;
}

class TempChecker {
public:
    TempChecker(const TempMessage& message, const TempFlight& flight)
        : message_(message), flight_(flight), named_(LaunchOfFlightName(flight.name)) {}

    TempCheckResult Run() {
        for (const TempPart& part : message_.parts)
            CheckTime(part);
        result_.flightLevels = flight_.sounding && !flight_.sounding->levels.empty();
        if (!result_.flightLevels) {
            ListUnchecked("уровни выпуска не прочитаны", true);
            return Result();
        }
        for (const TempLevel& level : message_.standard)
            CheckStandardLevel(level);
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
        } else {
            ListUnchecked("выпуск не проанализирован", false);
        }
        return Result();
    }

private:
    const std::vector<SoundingLevel>& Levels() const { return flight_.sounding->levels; }

    void Add(const GroupPlace& place, std::optional<double> p, std::string quantity,
             std::optional<double> coded, std::optional<double> flight,
             std::optional<double> difference) {
        result_.mismatches.push_back({place, p, std::move(quantity), coded, flight, difference});
    }

    // The rows in message order.
    TempCheckResult Result() {
        std::stable_sort(rows_.begin(), rows_.end(),
                         [](const TempCheckRow& a, const TempCheckRow& b) {
                             return std::pair(a.place.line, a.place.column) <
                                    std::pair(b.place.line, b.place.column);
                         });
        result_.rows = std::move(rows_);
        return std::move(result_);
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

    // One quantity of a row: its difference from the flight's value at the level, and a
    // mismatch when the coded value lies beyond the tolerance of every value the flight
    // allows (`allowed`, low to high).
    void Compare(TempCheckRow& row, const GroupPlace& place, std::string_view quantity,
                 std::optional<double> TempLevelValues::*member, double coded, double atLevel,
                 Range allowed, double tolerance) {
        row.difference.*member = coded - atLevel;
        const double nearest = std::clamp(coded, allowed.low, allowed.high);
        if (std::fabs(coded - nearest) <= tolerance) {
            Agrees(row);
            return;
        }
        Disagrees(row, quantity);
        Add(place, row.p, std::string(quantity), coded, nearest, coded - nearest);
    }
    static void Agrees(TempCheckRow& row) {
        if (row.verdict == TempVerdict::Unchecked)
            row.verdict = TempVerdict::Agrees;
    }
    static void Disagrees(TempCheckRow& row, std::string_view quantity) {
        row.reason += std::string(row.verdict == TempVerdict::Disagrees ? ", " : "") +
                      std::string(TempQuantityName(quantity));
        row.verdict = TempVerdict::Disagrees;
    }
    // A coded quantity that the flight has no value for.
    void Missing(TempCheckRow& row, const GroupPlace& place, std::string_view quantity,
                 double coded) {
        Disagrees(row, quantity);
        Add(place, row.p, std::string(quantity), coded, {}, {});
    }

    // The row of a level: its coded values and the flight's values there.
    TempCheckRow Row(const TempLevel& coded, std::string kind) const {
        TempCheckRow row = NewRow(coded.pressureGroup, std::move(kind), coded.p);
        row.coded = {coded.z, coded.t, coded.dd, coded.dir, coded.speed};
        return row;
    }
    static void ShowFlight(TempCheckRow& row, const FlightValues& flight) {
        row.flight = {flight.z, flight.t, FlightDepression(flight), flight.dir, flight.speed};
    }
    void Finish(TempCheckRow& row, std::string_view unchecked = "значения не переданы") {
        if (row.verdict == TempVerdict::Unchecked && row.reason.empty())
            row.reason = unchecked;
        if (row.verdict == TempVerdict::Disagrees)
            row.reason = "расходится: " + row.reason;
        rows_.push_back(std::move(row));
    }

    // The temperature, dew-point depression and wind of a level against the flight's.
    void CompareLevel(TempCheckRow& row, const TempLevel& coded, const FlightSpan& flight) {
        CompareTemperature(row, coded, flight);
        CompareWind(row, coded.windGroup, coded.dir, coded.speed, flight, Knots(coded.part));
    }

    void CompareTemperature(TempCheckRow& row, const TempLevel& coded, const FlightSpan& flight) {
        if (coded.t)
            Compare(row, coded.temperatureGroup, "t", &TempLevelValues::t, *coded.t, flight.at.t,
                    RangeOf(flight, [](const FlightValues& v) { return v.t; }),
                    Tolerance(0.1) + ParityAllowance);
        if (coded.dd)
            CompareDepression(row, coded, flight);
    }

    void CompareDepression(TempCheckRow& row, const TempLevel& coded, const FlightSpan& flight) {
        const double dd = *coded.dd;
        const auto range = AllowedDepressions(flight);
        const auto atLevel = FlightDepression(flight.at);
        if (!range || !atLevel) {
            Missing(row, coded.temperatureGroup, "dd", dd);
            return;
        }
        // DD codes tenths below 5.0 °C and whole degrees from there (5.0 also stands for
        // 5.1 to 5.4, as 51 to 55 are not used); it is reckoned from the
        // coded temperature, so it carries that temperature's parity too.
        Compare(row, coded.temperatureGroup, "dd", &TempLevelValues::dd, dd, *atLevel, *range,
                Tolerance(dd < DepressionTenthsUpTo ? 0.1 : 1.0) + ParityAllowance);
    }

    void CompareWind(TempCheckRow& row, const GroupPlace& place, std::optional<double> dir,
                     std::optional<double> speed, const FlightSpan& flight, bool knots) {
        // A direction without a speed is not compared.
        if (!speed)
            return;
        if (!flight.at.speed || !flight.at.dir) {
            Missing(row, place, "speed", *speed);
            return;
        }
        Compare(row, place, "speed", &TempLevelValues::speed, *speed, *flight.at.speed,
                RangeOf(flight, [](const FlightValues& v) { return v.speed; }),
                Tolerance(knots ? MetresPerSecondPerKnot : 1.0));
        if (!dir || *speed < CalmSpeed || *flight.at.speed < CalmSpeed)
            return;
        row.difference.dir = TurnBetween(*flight.at.dir, *dir);
        const double turn = TurnOutside(flight, *dir);
        if (std::fabs(turn) <= Tolerance(5.0)) {
            Agrees(row);
            return;
        }
        Disagrees(row, "dir");
        Add(place, row.p, "dir", *dir, *flight.at.dir, *row.difference.dir);
    }

    void CheckSurfacePressure(TempCheckRow& row, const TempLevel& coded) {
        const double ground = Levels().front().p;
        Compare(row, coded.pressureGroup, "p", &TempLevelValues::z, coded.p, ground,
                {ground, ground}, Tolerance(1.0));
        row.difference.z.reset(); // the surface's row shows no height
    }

    void CheckStandardLevel(const TempLevel& coded) {
        TempCheckRow row = Row(coded, coded.surface ? "surface" : "standard");
        if (coded.surface) {
            const FlightSpan ground = SpanOf(Levels().front());
            ShowFlight(row, ground.at);
            row.flight.z.reset();
            CheckSurfacePressure(row, coded);
            CompareLevel(row, coded, ground);
            Finish(row);
            return;
        }
        const auto flight = FlightSpanAt(*flight_.sounding, coded.p, 0);
        if (!flight) {
            if (coded.p > Levels().front().p) {
                // Below the ground the code gives an extrapolated height and no values.
                Finish(row, "ниже земли: высота экстраполирована");
            } else if (coded.t || coded.speed) {
                Disagrees(row, "surface");
                Add(coded.pressureGroup, coded.p, "surface", coded.z, {}, {});
                row.reason = "выше последнего уровня выпуска";
                rows_.push_back(std::move(row));
            } else {
                Finish(row, "выше последнего уровня выпуска");
            }
            return;
        }
        ShowFlight(row, flight->at);
        if (coded.z)
            Compare(row, coded.pressureGroup, "z", &TempLevelValues::z, *coded.z, flight->at.z,
                    {flight->at.z, flight->at.z}, Tolerance(coded.p >= 700 ? 1.0 : 10.0));
        CompareLevel(row, coded, *flight);
        Finish(row);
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
        TempCheckRow row = Row(coded, temperature ? "significant" : "wind");
        const auto flight = coded.surface ? std::optional<FlightSpan>(SpanOf(Levels().front()))
                                          : FlightSpanAt(*flight_.sounding, coded.p,
                                                         PressureResolution(coded.part) / 2);
        if (!flight) {
            Disagrees(row, "p");
            Add(coded.pressureGroup, coded.p, "p", coded.p, {}, {});
            row.reason = "уровня нет в выпуске";
            rows_.push_back(std::move(row));
            return;
        }
        ShowFlight(row, flight->at);
        row.flight.z.reset();
        if (coded.surface)
            CheckSurfacePressure(row, coded);
        if (temperature)
            CompareTemperature(row, coded, *flight);
        else
            CompareWind(row, coded.windGroup, coded.dir, coded.speed, *flight, Knots(coded.part));
        Finish(row);
    }

    // --- Tropopauses and maximum winds against the analysis and the flight's marks ----

    // Pairs each coded level with the nearest unpaired analysed one of its part's
    // pressures; returns, per coded level, the analysed index or none.
    template <class Coded, class Analysed>
    std::vector<std::optional<std::size_t>> Pair(const std::vector<Coded>& coded,
                                                 const std::vector<Analysed>& analysed,
                                                 std::vector<bool>& paired) const {
        std::vector<std::optional<std::size_t>> pairs;
        for (const Coded& level : coded) {
            std::optional<std::size_t> best;
            for (std::size_t i = 0; i < analysed.size(); ++i) {
                if (paired[i] || !InPartRange(level.part, analysed[i].p))
                    continue;
                if (!best ||
                    std::fabs(analysed[i].p - level.p) < std::fabs(analysed[*best].p - level.p))
                    best = i;
            }
            if (best)
                paired[*best] = true;
            pairs.push_back(best);
        }
        return pairs;
    }

    // Whether the flight's level table marks a level of this kind at the coded pressure.
    bool Marked(double p, char part, char mark) const {
        const double reach = PressureResolution(part) / 2 + SamePressureMargin;
        return std::any_of(flight_.marks.begin(), flight_.marks.end(),
                           [&](const FlightLevelMark& m) {
                               return m.mark == mark && std::fabs(m.p - p) <= reach;
                           });
    }

    // A coded level whose pressure neither the analysis nor the flight's marks confirm:
    // one mismatch of "p".
    bool PressureAgrees(TempCheckRow& row, const GroupPlace& place, double coded,
                        std::optional<double> analysed, bool confirmed) {
        if (analysed)
            row.difference.z.reset();
        if (confirmed ||
            (analysed && std::fabs(coded - *analysed) <= Tolerance(PressureResolution(place.part))))
            return true;
        Disagrees(row, "p");
        Add(place, coded, "p", coded, analysed,
            analysed ? std::optional<double>(coded - *analysed) : std::nullopt);
        return false;
    }

    // Analysed levels that no coded group names, in the parts that are there.
    template <class Analysed>
    void ReportUncoded(const std::vector<Analysed>& analysed, const std::vector<bool>& paired,
                       const std::string& quantity, std::optional<GroupPlace> TempPart::*section) {
        for (std::size_t i = 0; i < analysed.size(); ++i) {
            if (paired[i])
                continue;
            const double p = analysed[i].p;
            const TempPart* part = message_.Part(p >= PartAUpperPressure ? 'A' : 'C');
            if (!part || part->nil)
                continue;
            Add((part->*section).value_or(part->lastGroup), p, quantity, {}, p, {});
        }
    }

    std::optional<FlightSpan> SpanAtCoded(double p, char part) const {
        return FlightSpanAt(*flight_.sounding, p, PressureResolution(part) / 2);
    }

    void CheckTropopauses() {
        const auto& analysed = flight_.analysis->tropopauses;
        std::vector<bool> paired(analysed.size(), false);
        const auto pairs = Pair(message_.tropopauses, analysed, paired);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const TempLevel& coded = message_.tropopauses[i];
            TempCheckRow row = Row(coded, "tropopause");
            const auto flight = SpanAtCoded(coded.p, coded.part);
            if (flight)
                ShowFlight(row, flight->at);
            row.flight.z.reset();
            const auto p = pairs[i] ? std::optional<double>(analysed[*pairs[i]].p) : std::nullopt;
            if (PressureAgrees(row, coded.pressureGroup, coded.p, p,
                               Marked(coded.p, coded.part, 'T')) &&
                flight)
                CompareLevel(row, coded, *flight);
            Finish(row);
        }
        ReportUncoded(analysed, paired, "tropopause", &TempPart::tropopauseSection);
    }

    // The flight's speed at the coded level equals the analysed maximum within the
    // speed's tolerance: two levels of equal rounded speed are both maximum levels.
    bool MaximumSpeedThere(const TempMaxWind& coded, const std::optional<FlightSpan>& flight,
                           const MaxWind* analysed) const {
        if (!flight || !analysed)
            return false;
        const Range speeds = RangeOf(*flight, [](const FlightValues& v) { return v.speed; });
        const double nearest = std::clamp(analysed->speed, speeds.low, speeds.high);
        return std::fabs(nearest - analysed->speed) <=
               Tolerance(Knots(coded.part) ? MetresPerSecondPerKnot : 1.0);
    }

    void CheckMaxWinds() {
        const auto& analysed = flight_.analysis->maxWinds;
        std::vector<bool> paired(analysed.size(), false);
        const auto pairs = Pair(message_.maxWinds, analysed, paired);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const TempMaxWind& coded = message_.maxWinds[i];
            TempCheckRow row = NewRow(coded.pressureGroup, "maxWind", coded.p);
            row.coded.dir = coded.dir;
            row.coded.speed = coded.speed;
            const auto flight = SpanAtCoded(coded.p, coded.part);
            if (flight) {
                row.flight.dir = flight->at.dir;
                row.flight.speed = flight->at.speed;
            }
            const MaxWind* pair = pairs[i] ? &analysed[*pairs[i]] : nullptr;
            const bool confirmed =
                Marked(coded.p, coded.part, 'M') || MaximumSpeedThere(coded, flight, pair);
            if (PressureAgrees(row, coded.pressureGroup, coded.p,
                               pair ? std::optional<double>(pair->p) : std::nullopt, confirmed) &&
                flight)
                CompareWind(row, coded.windGroup, coded.dir, coded.speed, *flight,
                            Knots(coded.part));
            Finish(row);
        }
        ReportUncoded(analysed, paired, "maxWind", &TempPart::maxWindSection);
    }

    // Without the flight's levels (or its analysis) the rows say what is missing.
    void ListUnchecked(std::string_view why, bool levels) {
        const auto list = [&](const std::vector<TempLevel>& coded, std::string_view kind) {
            for (const TempLevel& level : coded) {
                TempCheckRow row = Row(level, std::string(kind));
                if (&coded == &message_.standard && level.surface)
                    row.kind = "surface";
                if (&coded == &message_.significant && level.surface)
                    row.kind = "significant";
                row.reason = why;
                rows_.push_back(std::move(row));
            }
        };
        if (levels) {
            list(message_.standard, "standard");
            list(message_.significant, "significant");
            list(message_.wind, "wind");
        }
        list(message_.tropopauses, "tropopause");
        for (const TempMaxWind& wind : message_.maxWinds) {
            TempCheckRow row = NewRow(wind.pressureGroup, "maxWind", wind.p);
            row.coded.dir = wind.dir;
            row.coded.speed = wind.speed;
            row.reason = why;
            rows_.push_back(std::move(row));
        }
    }

    const TempMessage& message_;
    const TempFlight& flight_;
    // The launch date and time of the flight's name.
    const std::optional<FlightNameLaunch> named_;
    TempCheckResult result_;
    std::vector<TempCheckRow> rows_;
};

} // namespace

bool InLevelRow(const TempMismatch& mismatch) {
    const std::string& q = mismatch.quantity;
    if (q == "day" || q == "hour" || q == "launchTime" || q == "tropopause" || q == "maxWind")
        return false;
    // A surface coded beyond the flight has a row; one left out has only the flight's height.
    return !(q == "surface" && mismatch.flight);
}

bool TempCheckResult::Compared() const {
    return std::any_of(rows.begin(), rows.end(), [](const TempCheckRow& row) {
        return row.verdict != TempVerdict::Unchecked;
    });
}

TempCheckResult CheckTempMessage(const TempMessage& message, const TempFlight& flight) {
    return TempChecker(message, flight).Run();
}

std::string_view VerdictText(TempVerdict verdict) {
    switch (verdict) {
    case TempVerdict::Agrees:
        return "совпадает";
    case TempVerdict::Disagrees:
        return "расходится";
    case TempVerdict::Unchecked:
        break;
    }
    return "не проверено";
}

} // namespace vkt
