// The look of one chart of the main window: its tab page and place on it, hint,
// background, legend and axes. Toolkit-neutral data that the window draws from.
#pragma once

#include "charts/series_look.h"

#include <array>
#include <optional>
#include <string>

namespace vkt {

enum class AxisLabelFormat { Value, DateTime }; // DateTime: time of day as "h:n:s"

// Where a custom axis of ChrtCRD stands: on the side of the chart it belongs to, or on
// the opposite side; positionPercent is measured from that side.
enum class AxisSide { Normal, Opposite };

struct AxisDefinition {
    AxisId id = AxisId::Bottom;
    bool visible = true;
    std::string title;
    bool titleVisible = true;
    int titleAngle = 0;                // degrees
    std::optional<Colour> lineColour;  // axis line; none: the default
    std::optional<Colour> labelColour; // tick labels; none: the default
    std::optional<Colour> titleColour; // none: the default
    LineStyle lineStyle = LineStyle::Solid;
    bool grid = true;
    std::optional<Colour> gridColour; // none: the default
    AxisLabelFormat labelFormat = AxisLabelFormat::Value;
    // Fixed ends; an end without a value is automatic. Both without value: automatic
    // range. The window's zoom changes the range it shows, not these settings.
    std::optional<double> fixedMinimum;
    std::optional<double> fixedMaximum;
    std::optional<double> step; // distance between labels; none: automatic
    // The fixed ends are the least range shown: points beyond them widen it.
    bool fixedRangeGrowsToData = false;
    // Custom axes only.
    AxisSide side = AxisSide::Normal;
    int positionPercent = 0;

    bool Automatic() const { return !fixedMinimum && !fixedMaximum; }
    void SetFixedRange(double minimum, double maximum) {
        fixedMinimum = minimum;
        fixedMaximum = maximum;
    }
    void SetAutomatic() {
        fixedMinimum.reset();
        fixedMaximum.reset();
    }
};

enum class GradientDirection { BottomToTop, LeftToRight };

struct BackgroundGradient {
    Colour start = colours::White; // at the bottom or on the left
    Colour end = colours::White;
    GradientDirection direction = GradientDirection::BottomToTop;
};

struct LegendLook {
    bool visible = false;
    Colour box = colours::Yellow;
    Colour frame = colours::Blue;
    Colour shadow = colours::Aqua;
    int symbolWidth = 30; // pixels
};

struct ChartDefinition {
    ChartId id = ChartId::ChrtTemp;
    std::string name;       // component name, "ChrtTemp"
    std::string tabCaption; // caption of the tab page the chart is on
    std::string tabHint;    // tooltip of the tab; empty when none
    // Place on the page: 0 for the main area; otherwise the width of a strip at the
    // right, stripOrder counting the strips from the left (1, 2).
    int stripWidth = 0;
    int stripOrder = 0;
    bool splitterBeforeStrip = false;
    int minimumHeight = 0; // pixels; 0 when none
    std::string hint;
    bool hintShown = true;
    BackgroundGradient background;
    LegendLook legend;
    // No chart shows a title, a footer, a frame or 3D back walls.
    bool titleShown = false;
    bool footerShown = false;
    bool frame = false;
    bool backWalls = false;
    bool view3D = false;
    int depthPercent = 0;    // 3D chart only
    bool rotateTool = false; // dragging rotates the 3D view, white XOR outline
    bool bevel = true;
    // A kilometre on the bottom axis as long on screen as one on the left axis.
    bool equalScale = false;
    // The chart whose height (left) axis this one shows, zoomed and dragged along: the
    // check strips beside the temperature and the wind charts.
    std::optional<ChartId> heightFollows;
    int rightMargin = 0; // pixels; every other margin is 0
    std::array<AxisDefinition, AxisCount> axes{};

    AxisDefinition& Axis(AxisId id) { return axes[static_cast<std::size_t>(id)]; }
    const AxisDefinition& Axis(AxisId id) const { return axes[static_cast<std::size_t>(id)]; }
};

} // namespace vkt
