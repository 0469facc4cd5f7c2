#include "charts/level_charts.h"

#include "store/errors.h"
#include "store/misc_lib.h"
#include "store/text_stream.h"

#include <cmath>

namespace vkt {

namespace {

// Between levels whose height does not increase, a change above this is suspicious (°C).
constexpr double FlatJumpLimit = 0.2;

bool Present(double value) {
    return value > -99;
}

double Kilometres(double metres) {
    return metres / 1000;
}

struct TemperatureLevel {
    double temperature;
    double height;
};

bool IsSuspicious(const TemperatureLevel& previous, const TemperatureLevel& level) {
    if (level.height > previous.height)
        return (previous.temperature - level.temperature) / (level.height - previous.height) >
               LapseLimit;
    return std::fabs(level.temperature - previous.temperature) > FlatJumpLimit;
}

class LevelProfiles {
public:
    LevelProfiles(SeriesCatalogue& series, int lastWindLevel)
        : t_(series.Series("T1")), u_(series.Series("U1")), d_(series.Series("D1")),
          v_(series.Series("V1")), lastWindLevel_(lastWindLevel) {}

    void Draw(int index, const LevelRecord& r) {
        const double y = Kilometres(r.Height);
        if (Present(r.Temperature))
            DrawTemperature({r.Temperature, r.Height}, y);
        if (Present(r.Humidity))
            u_.AddXY(r.Humidity, y);
        if (index > lastWindLevel_)
            return;
        if (Present(r.WindDir))
            d_.AddXY(r.WindDir, y);
        if (Present(r.WindSpeed))
            v_.AddXY(r.WindSpeed, y);
    }

private:
    // Each valid temperature is compared with the last valid one before it.
    void DrawTemperature(const TemperatureLevel& level, double y) {
        if (hasPrevious_ && IsSuspicious(previous_, level))
            t_.AddXY(level.temperature, y, SuspiciousLevelLabel, SuspiciousLevelColour);
        else
            t_.AddXY(level.temperature, y);
        previous_ = level;
        hasPrevious_ = true;
    }

    ChartSeries& t_;
    ChartSeries& u_;
    ChartSeries& d_;
    ChartSeries& v_;
    int lastWindLevel_;
    bool hasPrevious_ = false;
    TemperatureLevel previous_{};
};

// The count of a block is an integer token; the end of the file reads as 0.
double ReadCount(TextStream& in) {
    const double count = in.ReadNumber();
    if (count != std::floor(count))
        throw InOutError("Invalid numeric input '" + FloatToStrTrim(0, 6, count) +
                         "': a point count must be a whole number");
    return count;
}

void ReadSpecialPointsBlock(TextStream& in, ChartSeries& series) {
    const double count = ReadCount(in);
    in.SkipLine();
    for (double i = 0; i < count && !in.AtEndIgnoringBlanks(); ++i) {
        const float height = static_cast<float>(in.ReadNumber());
        const float value = static_cast<float>(in.ReadNumber());
        in.SkipLine();
        series.AddXY(value, Kilometres(height));
    }
}

void ShowSpecialPoints(SeriesCatalogue& series, const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return;
    TextStream in(file);
    for (SeriesName name :
         {SeriesName("Ds1"), SeriesName("Vs1"), SeriesName("Ts1"), SeriesName("Us1")})
        ReadSpecialPointsBlock(in, series.Series(name));
}

} // namespace

std::string SpecialPointsFileName(std::string_view primaryFileName) {
    return FileNameNoExt(primaryFileName) + ".SPoints";
}

void ShowPrimaryLevels(SoundingStore& store, SeriesCatalogue& series,
                       const std::filesystem::path& specialPointsFile) {
    LevelProfiles profiles(series, store.PrimaryLastWindLevel);
    const auto& levels = store.PrimaryLevels.Records();
    for (std::size_t i = 0; i < levels.size(); ++i)
        profiles.Draw(static_cast<int>(i), levels[i]);
    store.PrimaryLevels.Clear();
    ShowSpecialPoints(series, specialPointsFile);
}

} // namespace vkt
