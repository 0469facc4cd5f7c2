// How a chart series is drawn: the chart and axes it belongs to, its kind, colour,
// markers, line and point order. Toolkit-neutral: the window maps these onto its
// chart widgets, the exports and the CLI read them as they are.
#pragma once

#include <cstdint>
#include <optional>

namespace vkt {

// Colours are 0xRRGGBB.
using Colour = std::uint32_t;

namespace colours {
inline constexpr Colour Black = 0x000000;
inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour Red = 0xFF0000;
inline constexpr Colour Green = 0x008000;
inline constexpr Colour Lime = 0x00FF00;
inline constexpr Colour Blue = 0x0000FF;
inline constexpr Colour Navy = 0x000080;
inline constexpr Colour Maroon = 0x800000;
inline constexpr Colour Teal = 0x008080;
inline constexpr Colour Aqua = 0x00FFFF;
inline constexpr Colour Olive = 0x808000;
inline constexpr Colour Purple = 0x800080;
inline constexpr Colour Yellow = 0xFFFF00;
inline constexpr Colour Fuchsia = 0xFF00FF;
} // namespace colours

// The eleven charts of the main window.
enum class ChartId {
    ChrtTemp,
    ChrtSigTemp,
    ChrtWind,
    chrtSigDV,
    chrtSigWind,
    ChrtTLM,
    ChrtCRD,
    ChrtXY,
    ChrtZ,
    ChrtTD,
    Chrt3D,
};
inline constexpr int ChartCount = 11;

// Custom0 and Custom1 are the two extra vertical axes of ChrtCRD; Depth is the depth
// axis of the 3D chart.
enum class AxisId { Bottom, Top, Left, Right, Custom0, Custom1, Depth };
inline constexpr int AxisCount = 7;

enum class SeriesKind {
    Line,            // connecting line, no markers
    Points,          // markers only
    LineWithMarkers, // connecting line and a marker at every point
    FastLine,        // thin polyline without markers
    Stairs,          // fast line drawn as steps: each value holds until the next x
    ErrorBars,       // a bar of +-error around (x, y)
    Line3D,          // line through (x, y, z) points on the 3D chart
};

enum class MarkerShape { None, Square, Circle, Diamond };

enum class LineStyle { Solid, Dotted, Dashed, None };

// Insertion: points are held and connected in the order they were added.
// SortedByX: points are held in ascending x; equal x keep their order of adding.
enum class PointOrder { Insertion, SortedByX };

// The primary set is emptied by every primary load, the secondary set by every
// secondary load and by the clearing of the secondary sounding.
enum class SeriesSet { Primary, Secondary };

// Design-time series are part of the window layout and live as long as the catalogue;
// run-time series exist between CreateChartSeries and FreeChartSeries.
enum class SeriesOrigin { DesignTime, RunTime };

struct MarkerLook {
    MarkerShape shape = MarkerShape::None;
    int halfWidth = 0; // pixels
    int halfHeight = 0;
    bool hollow = false;           // outline only
    std::optional<Colour> outline; // no value: drawn without outline
    std::optional<Colour> fill;    // no value: filled with the series colour
};

struct LineLook {
    LineStyle style = LineStyle::Solid;
    int width = 1; // pixels
};

enum class ErrorBarStyle { LeftAndRight };

struct ErrorBarLook {
    int penWidth = 1; // pixels
    int barWidth = 0; // width of the bar ends, pixels
    ErrorBarStyle style = ErrorBarStyle::LeftAndRight;
};

struct SeriesLook {
    ChartId chart = ChartId::ChrtTemp;
    AxisId horizontal = AxisId::Bottom;
    AxisId vertical = AxisId::Left;
    AxisId depth = AxisId::Depth; // used by Line3D only
    SeriesKind kind = SeriesKind::Line;
    Colour colour = colours::Black;
    MarkerLook marker;
    LineLook line;
    ErrorBarLook errorBar; // used by ErrorBars only
    PointOrder order = PointOrder::Insertion;
    bool gapsAtNulls = false;     // a null point is not drawn and breaks the line
    bool inflatedMargins = false; // axes leave room for a whole marker at the extremes
    bool inLegend = false;
    bool valueMarks = false;    // value texts at the points; no series shows them
    bool drawEveryPoint = true; // false: skip a point on the same pixel as the last drawn
    bool helpCursor = false;    // the help cursor over the series
    bool clickAction = false;   // a point click is handled (tolerance bars, tropopause)
    // x is a direction in degrees: no segment joins two points more than 180° apart
    // (a wind turning across north), though the points stay as they are.
    bool breaksAcrossNorth = false;
    // Point labels are flags ("?!"): a label is drawn only where it overlaps no other
    // label of the series, shown or not; the flagged markers are always drawn.
    bool labelsOnlyWhereClear = false;
};

} // namespace vkt
