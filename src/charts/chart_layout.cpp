#include "charts/chart_layout.h"

#include <utility>

namespace vkt {

namespace {

constexpr BackgroundGradient GreenToPinkUp{0xD0FFD0, 0xFFDFDF, GradientDirection::BottomToTop};
constexpr BackgroundGradient GreenToPinkRight{0xD0FFD0, 0xFFDFDF, GradientDirection::LeftToRight};
constexpr BackgroundGradient PaleBlueToWhite{0xE0EEF1, colours::White,
                                             GradientDirection::BottomToTop};

const char* const HeightTitle = "H/1000, гпм";
const char* const TimeTitle = "Время, с";

ChartDefinition NewChart(ChartId id, std::string name, std::string tabCaption, std::string hint,
                         BackgroundGradient background) {
    ChartDefinition chart;
    chart.id = id;
    chart.name = std::move(name);
    chart.tabCaption = std::move(tabCaption);
    chart.hint = std::move(hint);
    chart.background = background;
    for (int a = 0; a < AxisCount; ++a) {
        auto& axis = chart.axes[static_cast<std::size_t>(a)];
        axis.id = static_cast<AxisId>(a);
        // Only ChrtCRD has custom axes and only Chrt3D a depth axis.
        axis.visible = a <= static_cast<int>(AxisId::Right);
    }
    return chart;
}

// Axis line and labels in one colour.
void Titled(AxisDefinition& axis, std::string title, std::optional<Colour> colour = {}) {
    axis.title = std::move(title);
    axis.lineColour = colour;
    axis.labelColour = colour;
}

void Fixed(AxisDefinition& axis, double minimum, double maximum, double step) {
    axis.SetFixedRange(minimum, maximum);
    axis.step = step;
}

void Hidden(ChartDefinition& chart, AxisId id) {
    chart.Axis(id).visible = false;
}

ChartDefinition TempChart() {
    auto c = NewChart(ChartId::ChrtTemp, "ChrtTemp", "Температура и Влажность",
                      "Обработанные температура и влажность", GreenToPinkUp);
    Titled(c.Axis(AxisId::Bottom), "T, °C", colours::Red);
    Titled(c.Axis(AxisId::Top), "U, %", colours::Green);
    Titled(c.Axis(AxisId::Left), HeightTitle);
    Hidden(c, AxisId::Right);
    return c;
}

ChartDefinition SigTempChart() {
    auto c = NewChart(ChartId::ChrtSigTemp, "ChrtSigTemp", "Температура и Влажность",
                      "Проверка выбора особых точек", GreenToPinkUp);
    c.stripWidth = 130;
    c.stripOrder = 1;
    c.splitterBeforeStrip = true;
    Titled(c.Axis(AxisId::Bottom), "dT, °C", colours::Red);
    Fixed(c.Axis(AxisId::Bottom), -2, 2, 1);
    Titled(c.Axis(AxisId::Top), "dU, %", colours::Green);
    Fixed(c.Axis(AxisId::Top), -15, 15, 15);
    Titled(c.Axis(AxisId::Left), HeightTitle);
    Hidden(c, AxisId::Right);
    c.heightFollows = ChartId::ChrtTemp;
    return c;
}

ChartDefinition WindChart() {
    auto c = NewChart(ChartId::ChrtWind, "ChrtWind", "Ветер", "Направление и скорость ветра",
                      PaleBlueToWhite);
    c.hintShown = false;
    Titled(c.Axis(AxisId::Bottom), "f, м/с", colours::Blue);
    Titled(c.Axis(AxisId::Top), "D, °", colours::Navy);
    Titled(c.Axis(AxisId::Left), HeightTitle);
    Hidden(c, AxisId::Right);
    return c;
}

// The two narrow wind check strips; no series uses their right axis.
ChartDefinition WindCheckStrip(ChartId id, std::string name, int order) {
    auto c = NewChart(id, std::move(name), "Ветер",
                      "Проверка особых точек по направлению и скорости ветра", PaleBlueToWhite);
    c.hintShown = false;
    c.stripWidth = 185;
    c.stripOrder = order;
    c.rightMargin = 4;
    c.heightFollows = ChartId::ChrtWind;
    Titled(c.Axis(AxisId::Left), HeightTitle);
    Fixed(c.Axis(AxisId::Bottom), -5, 5, 5);
    Hidden(c, AxisId::Right);
    return c;
}

ChartDefinition SigDVChart() {
    auto c = WindCheckStrip(ChartId::chrtSigDV, "chrtSigDV", 1);
    Titled(c.Axis(AxisId::Bottom), "df, м/с", colours::Blue);
    Titled(c.Axis(AxisId::Top), "dD, °", colours::Navy);
    Fixed(c.Axis(AxisId::Top), -10, 10, 10);
    return c;
}

ChartDefinition SigWindChart() {
    auto c = WindCheckStrip(ChartId::chrtSigWind, "chrtSigWind", 2);
    Titled(c.Axis(AxisId::Bottom), "dfx|dfy, м/с", colours::Blue);
    Titled(c.Axis(AxisId::Top), "dVxy, m/s", colours::Navy);
    c.Axis(AxisId::Top).fixedMaximum = 10; // the minimum follows the data
    c.Axis(AxisId::Top).step = 10;
    return c;
}

ChartDefinition TelemetryChart() {
    auto c =
        NewChart(ChartId::ChrtTLM, "ChrtTLM", "Телеметрия", "Периоды телеметрии", GreenToPinkRight);
    Titled(c.Axis(AxisId::Bottom), TimeTitle);
    Titled(c.Axis(AxisId::Left), "T, °C", colours::Red);
    Titled(c.Axis(AxisId::Right), "U,%", colours::Green);
    Hidden(c, AxisId::Top);
    return c;
}

ChartDefinition CoordinatesChart() {
    auto c =
        NewChart(ChartId::ChrtCRD, "ChrtCRD", "Координаты", "Угловые координаты", PaleBlueToWhite);
    c.minimumHeight = 200;
    Titled(c.Axis(AxisId::Bottom), TimeTitle);
    Titled(c.Axis(AxisId::Left), "D, km", colours::Navy);
    c.Axis(AxisId::Left).grid = false;
    Titled(c.Axis(AxisId::Right), "A, °", colours::Blue);
    c.Axis(AxisId::Right).grid = false;
    Hidden(c, AxisId::Top);

    auto& z = c.Axis(AxisId::Custom0);
    z.visible = true;
    Titled(z, "Z, km", colours::Maroon);
    z.titleColour = colours::Maroon;
    z.titleAngle = 90;
    z.grid = false;
    z.side = AxisSide::Opposite;
    z.positionPercent = 100;

    auto& el = c.Axis(AxisId::Custom1);
    el.visible = true;
    el.title = "El,°";
    el.labelColour = colours::Green;
    el.titleColour = colours::Teal;
    el.titleAngle = 270;
    el.grid = false;
    el.side = AxisSide::Normal;
    el.positionPercent = 100;
    return c;
}

void WithLegend(ChartDefinition& chart) {
    chart.legend.visible = true;
}

ChartDefinition TrajectoryChart() {
    auto c = NewChart(ChartId::ChrtXY, "ChrtXY", "Траектория",
                      "Горизонтальная траектория полета щара", PaleBlueToWhite);
    c.bevel = false;
    c.equalScale = true;
    WithLegend(c);
    Titled(c.Axis(AxisId::Bottom), "X, км", colours::Blue);
    Titled(c.Axis(AxisId::Left), "Y, км", colours::Navy);
    Hidden(c, AxisId::Right);
    Hidden(c, AxisId::Top);
    return c;
}

ChartDefinition AscentRateChart() {
    auto c =
        NewChart(ChartId::ChrtZ, "ChrtZ", "Скорость подъема", "Скорость подъема", PaleBlueToWhite);
    c.bevel = false;
    Titled(c.Axis(AxisId::Bottom), TimeTitle);
    auto& left = c.Axis(AxisId::Left);
    Titled(left, "Va, м/c", colours::Navy);
    left.SetFixedRange(0, 15);
    left.fixedRangeGrowsToData = true; // the descent after the burst stays on the chart
    left.gridColour = 0x004080;
    auto& right = c.Axis(AxisId::Right);
    right.title = "rms(dVa), м/c";
    right.lineColour = colours::Maroon;
    right.labelColour = colours::Blue;
    right.gridColour = 0x0080FF;
    Hidden(c, AxisId::Top);
    return c;
}

ChartDefinition PeriodsChart() {
    auto c = NewChart(ChartId::ChrtTD, "ChrtTD", "TD", "Периоды телеметрии", GreenToPinkRight);
    c.tabHint = "Периоды";
    c.Axis(AxisId::Bottom).labelFormat = AxisLabelFormat::DateTime;
    Titled(c.Axis(AxisId::Left), "мкс", colours::Red);
    c.Axis(AxisId::Left).lineStyle = LineStyle::Dotted;
    Titled(c.Axis(AxisId::Right), "мкс'", colours::Green);
    Hidden(c, AxisId::Top);
    return c;
}

ChartDefinition TrackChart() {
    auto c = NewChart(ChartId::Chrt3D, "Chrt3D", "3D", "Угловые координаты", PaleBlueToWhite);
    c.view3D = true;
    c.depthPercent = 40;
    c.rotateTool = true;
    WithLegend(c);
    Titled(c.Axis(AxisId::Bottom), "X, км");
    auto& depth = c.Axis(AxisId::Depth);
    depth.visible = true;
    depth.title = "Y, км";
    auto& left = c.Axis(AxisId::Left);
    left.title = "H, км";
    left.lineColour = 0x804040;
    left.labelColour = colours::Navy;
    c.Axis(AxisId::Right).titleVisible = false;
    Hidden(c, AxisId::Top);
    return c;
}

} // namespace

std::vector<ChartDefinition> MainWindowCharts() {
    std::vector<ChartDefinition> charts;
    charts.reserve(ChartCount);
    charts.push_back(TempChart());
    charts.push_back(SigTempChart());
    charts.push_back(WindChart());
    charts.push_back(SigDVChart());
    charts.push_back(SigWindChart());
    charts.push_back(TelemetryChart());
    charts.push_back(CoordinatesChart());
    charts.push_back(TrajectoryChart());
    charts.push_back(AscentRateChart());
    charts.push_back(PeriodsChart());
    charts.push_back(TrackChart());
    return charts;
}

} // namespace vkt
