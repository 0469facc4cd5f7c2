#include "processing/raw_profile.h"

#include "processing/marked_segments.h"
#include "store/radar_geometry.h"

namespace vkt {

namespace {

// The series a raw profile fills, looked up once per pass.
struct ProfileSeries {
    explicit ProfileSeries(SeriesCatalogue& c)
        : temperatureTime(c.Series("rT1")), humidityTime(c.Series("rU1")),
          temperatureMarks(c.Series("Ts1")), temperature(c.Series("rawTH")),
          humidityMarks(c.Series("Us1")), humidity(c.Series("rawUH")),
          directionMarks(c.Series("Ds1")), direction(c.Series("rawDH")),
          speedMarks(c.Series("Vs1")), speed(c.Series("rawVH")), range(c.Series("rD1")),
          azimuth(c.Series("rA1")), elevation(c.Series("rE1")), height(c.Series("rZ1")),
          track(c.Series("rXY1")), ascentRate(c.Series("rVa1")) {}

    ChartSeries &temperatureTime, &humidityTime;
    ChartSeries &temperatureMarks, &temperature, &humidityMarks, &humidity;
    ChartSeries &directionMarks, &direction, &speedMarks, &speed;
    ChartSeries &range, &azimuth, &elevation, &height, &track, &ascentRate;
};

// The last temperature drawn on rawTH, against which a drop is judged.
class LapseCheck {
public:
    // True when temperature at height falls faster than LapseLimit from the last one;
    // that temperature then becomes the last one.
    bool Flagged(double temperature, double height) {
        const bool flagged =
            IsPresent(previousTemperature_) && height > previousHeight_ &&
            -(temperature - previousTemperature_) / (height - previousHeight_) > LapseLimit;
        previousTemperature_ = temperature;
        previousHeight_ = height;
        return flagged;
    }

private:
    double previousTemperature_ = -99;
    double previousHeight_ = 0;
};

// Ascent rate from the profile's heights above launch over consecutive, non-overlapping
// intervals, the first starting at the launch.
class ProfileAscentRate {
public:
    explicit ProfileAscentRate(int smoothVAscDelay) : delay_(smoothVAscDelay) {}

    void Add(ChartSeries& rates, double time, double heightAboveLaunch) {
        if (!(time > ProfileAscentRateStart && time - startTime_ >= delay_))
            return;
        rates.AddXY((time + startTime_) / 2,
                    (heightAboveLaunch - startHeight_) / (time - startTime_));
        startTime_ = time;
        startHeight_ = heightAboveLaunch;
    }

private:
    int delay_;
    double startTime_ = 0;
    double startHeight_ = 0;
};

// Draws value at height on the profile and, when the sample carries the mark, on the
// series of the marked samples.
void AddProfilePoint(ChartSeries& profile, ChartSeries& marked, bool isMarked, double value,
                     double height) {
    if (isMarked)
        marked.AddXY(value, height);
    profile.AddXY(value, height);
}

} // namespace

void ProcessRawProfile(const tMyBaseArray<ProfSample>& samples, SeriesCatalogue& series,
                       int smoothVAscDelay) {
    ProfileSeries out(series);
    MarkedSampleChecks checks(samples, series);
    LapseCheck lapse;
    ProfileAscentRate ascentRate(smoothVAscDelay);

    const auto& records = samples.Records();
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        const ProfSample& s = records[static_cast<std::size_t>(i)];
        const double t = s.Time;
        if (IsPresent(s.Temperature))
            out.temperatureTime.AddXY(t, s.Temperature);
        if (IsPresent(s.Humidity))
            out.humidityTime.AddXY(t, s.Humidity);
        checks.CheckMarkedSegments(i);
        if (!HasCompleteCoordinates(s.SlantRange, s.Elevation, s.Azimuth))
            continue;

        const double heightKm = s.Height / 1000.0;
        // The launch sample (index 0) is left off the temperature profile.
        if (i > 0 && IsPresent(s.Temperature)) {
            if (s.Marks & MarkT)
                out.temperatureMarks.AddXY(s.Temperature, heightKm);
            if (lapse.Flagged(s.Temperature, s.Height))
                out.temperature.AddXY(s.Temperature, heightKm, "?!", colours::Maroon);
            else
                out.temperature.AddXY(s.Temperature, heightKm);
        }
        if (IsPresent(s.Humidity))
            AddProfilePoint(out.humidity, out.humidityMarks, s.Marks & MarkU, s.Humidity, heightKm);
        if (IsPresent(s.WindDir))
            AddProfilePoint(out.direction, out.directionMarks, s.Marks & MarkD, s.WindDir,
                            heightKm);
        if (IsPresent(s.WindSpeed))
            AddProfilePoint(out.speed, out.speedMarks, s.Marks & MarkV, s.WindSpeed, heightKm);

        out.range.AddXY(t, s.SlantRange / 1000.0);
        out.azimuth.AddXY(t, s.Azimuth);
        out.elevation.AddXY(t, s.Elevation);
        out.height.AddXY(t, s.HeightAboveLaunch / 1000.0);
        const HorizontalPosition p = PositionFromRadar(s.SlantRange, s.Elevation, s.Azimuth);
        out.track.AddXY(p.east / 1000, p.north / 1000, TrackTimeLabel(t));
        ascentRate.Add(out.ascentRate, t, s.HeightAboveLaunch);
    }
}

} // namespace vkt
