#include "charts/secondary_charts.h"

#include "store/radar_geometry.h"

namespace vkt {

namespace {

bool Present(double value) {
    return value > -99;
}

// Telemetry values of 900 or more are missing too.
bool PresentTelemetry(double value) {
    return value > -99 && value < 900;
}

double Kilometres(double metres) {
    return metres / 1000;
}

void ShowSecondaryTelemetry(SoundingStore& store, SeriesCatalogue& series) {
    auto& t = series.Series("tlmT2");
    auto& u = series.Series("tlmU2");
    for (const auto& s : store.SecondaryTu.Records()) {
        if (PresentTelemetry(s.Temperature))
            t.AddXY(s.Time, s.Temperature);
        if (PresentTelemetry(s.Humidity))
            u.AddXY(s.Time, s.Humidity);
    }
    store.SecondaryTu.Clear();
}

class SecondaryTrack {
public:
    explicit SecondaryTrack(SeriesCatalogue& series)
        : range_(series.Series("R2")), azimuth_(series.Series("A2")),
          elevation_(series.Series("E2")), height_(series.Series("Z2")),
          trajectory_(series.Series("XYSeries2")), track3D_(series.Series("p3D2")) {}

    void Draw(const CrdSample& s) {
        if (Present(s.SlantRange))
            range_.AddXY(s.Time, Kilometres(s.SlantRange));
        if (Present(s.Azimuth))
            azimuth_.AddXY(s.Time, s.Azimuth);
        if (Present(s.Elevation))
            elevation_.AddXY(s.Time, s.Elevation);
        if (!Present(s.SlantRange) || !Present(s.Elevation))
            return;
        const auto p = PositionFromRadar(s.SlantRange, s.Elevation, s.Azimuth);
        const double height = HeightFromRadar(s.SlantRange, s.Elevation, p.distance);
        height_.AddXY(s.Time, Kilometres(height));
        if (!Present(s.Azimuth))
            return;
        trajectory_.AddXY(Kilometres(p.east), Kilometres(p.north), TrackTimeLabel(s.Time));
        track3D_.AddXYZ(Kilometres(p.east), Kilometres(height), Kilometres(p.north));
    }

private:
    ChartSeries& range_;
    ChartSeries& azimuth_;
    ChartSeries& elevation_;
    ChartSeries& height_;
    ChartSeries& trajectory_;
    ChartSeries& track3D_;
};

void ShowSecondaryCoordinates(SoundingStore& store, SeriesCatalogue& series) {
    SecondaryTrack track(series);
    for (const auto& s : store.SecondaryCrd.Records())
        track.Draw(s);
    store.SecondaryCrd.Clear();
}

} // namespace

void ShowSecondaryLevels(SoundingStore& store, SeriesCatalogue& series) {
    auto& t = series.Series("T2");
    auto& u = series.Series("U2");
    auto& d = series.Series("D2");
    auto& v = series.Series("V2");
    const auto& levels = store.SecondaryLevels.Records();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& r = levels[i];
        const double y = Kilometres(r.Height);
        if (Present(r.Temperature))
            t.AddXY(r.Temperature, y);
        if (Present(r.Humidity))
            u.AddXY(r.Humidity, y);
        if (static_cast<int>(i) > store.SecondaryLastWindLevel)
            continue;
        if (Present(r.WindDir))
            d.AddXY(r.WindDir, y);
        if (Present(r.WindSpeed))
            v.AddXY(r.WindSpeed, y);
    }
    store.SecondaryLevels.Clear();
}

void ShowSecondaryTuCrd(SoundingStore& store, SeriesCatalogue& series) {
    ShowSecondaryTelemetry(store, series);
    ShowSecondaryCoordinates(store, series);
}

} // namespace vkt
