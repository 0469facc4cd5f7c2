#include "charts/series_layout.h"

namespace vkt {

namespace {

using enum ChartId;
using enum AxisId;
using enum SeriesSet;

constexpr auto Insertion = PointOrder::Insertion;
constexpr auto SortedByX = PointOrder::SortedByX;

SeriesLook Base(ChartId chart, AxisId horizontal, AxisId vertical, SeriesKind kind, Colour colour,
                PointOrder order) {
    SeriesLook look;
    look.chart = chart;
    look.horizontal = horizontal;
    look.vertical = vertical;
    look.kind = kind;
    look.colour = colour;
    look.order = order;
    return look;
}

MarkerLook Marker(MarkerShape shape, int halfWidth, int halfHeight) {
    MarkerLook marker;
    marker.shape = shape;
    marker.halfWidth = halfWidth;
    marker.halfHeight = halfHeight;
    return marker;
}

MarkerLook Square(int halfWidth, int halfHeight) {
    return Marker(MarkerShape::Square, halfWidth, halfHeight);
}

MarkerLook Hollow(MarkerShape shape, int halfSize, Colour outline) {
    auto marker = Marker(shape, halfSize, halfSize);
    marker.hollow = true;
    marker.outline = outline;
    return marker;
}

// Markers only: a line series whose connecting line is hidden.
SeriesLook Points(ChartId chart, AxisId horizontal, AxisId vertical, Colour colour,
                  MarkerLook marker, PointOrder order, bool inflated = true) {
    auto look = Base(chart, horizontal, vertical, SeriesKind::Points, colour, order);
    look.marker = marker;
    look.line.style = LineStyle::None;
    look.inflatedMargins = inflated;
    return look;
}

SeriesLook PlainLine(ChartId chart, AxisId horizontal, AxisId vertical, Colour colour,
                     PointOrder order, LineStyle style = LineStyle::Solid) {
    auto look = Base(chart, horizontal, vertical, SeriesKind::Line, colour, order);
    look.line.style = style;
    return look;
}

// The check curves: insertion order, broken at null points.
SeriesLook CheckLine(ChartId chart, AxisId horizontal, Colour colour,
                     LineStyle style = LineStyle::Solid) {
    auto look = PlainLine(chart, horizontal, Left, colour, Insertion, style);
    look.gapsAtNulls = true;
    return look;
}

SeriesLook ErrorBars(int penWidth) {
    auto look = Base(ChrtTemp, Bottom, Left, SeriesKind::ErrorBars, 0xFF8000, SortedByX);
    look.errorBar.penWidth = penWidth;
    look.errorBar.barWidth = 20;
    return look;
}

SeriesLook Track3D(Colour colour) {
    auto look = Base(Chrt3D, Bottom, Left, SeriesKind::Line3D, colour, Insertion);
    look.inLegend = true;
    return look;
}

SeriesLook WithHelpCursor(SeriesLook look, bool clickAction = false) {
    look.helpCursor = true;
    look.clickAction = clickAction;
    return look;
}

SeriesLook Outlined(SeriesLook look, Colour outline, std::optional<Colour> fill = {}) {
    look.marker.outline = outline;
    look.marker.fill = fill;
    return look;
}

// The radar coordinates of ChrtCRD: small squares without outline, sorted by time.
SeriesLook RadarPoints(AxisId vertical, Colour colour) {
    return Points(ChrtCRD, Bottom, vertical, colour, Square(1, 1), SortedByX);
}

SeriesDefinition Named(SeriesName name, SeriesLook look, SeriesSet set = Primary) {
    return {name, std::string(name.Text()), set, look};
}

SeriesDefinition Titled(SeriesName name, std::string title, SeriesLook look,
                        SeriesSet set = Primary) {
    return {name, std::move(title), set, look};
}

// A level profile: line and markers, 1 wide x 2 high for the primary sounding.
SeriesLook LevelProfile(ChartId chart, AxisId horizontal, Colour colour, MarkerLook marker,
                        LineStyle style) {
    auto look = Base(chart, horizontal, Left, SeriesKind::LineWithMarkers, colour, Insertion);
    look.marker = marker;
    look.line.style = style;
    return look;
}

SeriesLook PrimaryProfile(ChartId chart, AxisId horizontal, Colour colour) {
    auto look = LevelProfile(chart, horizontal, colour, Square(1, 2), LineStyle::Solid);
    look.inflatedMargins = true;
    return look;
}

SeriesLook SecondaryProfile(ChartId chart, AxisId horizontal, Colour colour) {
    return LevelProfile(chart, horizontal, colour, Square(2, 1), LineStyle::Dotted);
}

// A wind direction in degrees: no segment across north.
SeriesLook Direction(SeriesLook look) {
    look.breaksAcrossNorth = true;
    return look;
}

// The primary wind direction is dashed and its speed solid and two pixels wide, so
// they read apart in any colour; the secondary's dotted wind lines are two pixels wide,
// so that their dots stay visible.
SeriesLook Dashed(SeriesLook look) {
    look.line.style = LineStyle::Dashed;
    return look;
}

SeriesLook Wide(SeriesLook look) {
    look.line.width = 2;
    return look;
}

// Flags of suspicious temperatures: their "?!" only where it covers no other flag.
SeriesLook Flagged(SeriesLook look) {
    look.labelsOnlyWhereClear = true;
    return look;
}

// Special points: hollow markers in the colour of their profile. The series colour is
// the outline colour, so that a window drawing by series colour shows them alike.
SeriesLook SpecialPoints(ChartId chart, AxisId horizontal, MarkerShape shape, int halfSize,
                         Colour colour) {
    return Points(chart, horizontal, Left, colour, Hollow(shape, halfSize, colour), Insertion);
}

SeriesLook FastLineLook(ChartId chart, AxisId vertical, Colour colour, PointOrder order) {
    return Base(chart, Bottom, vertical, SeriesKind::FastLine, colour, order);
}

// The telemetry periods: broken at null points, one point per pixel column drawn.
SeriesLook PeriodLine(SeriesKind kind, AxisId vertical, Colour colour) {
    auto look = Base(ChrtTD, Bottom, vertical, kind, colour, SortedByX);
    look.gapsAtNulls = true;
    look.drawEveryPoint = false;
    return look;
}

SeriesLook FilledPoints(ChartId chart, AxisId vertical, Colour colour, int halfWidth,
                        int halfHeight) {
    return Points(chart, Bottom, vertical, colour, Square(halfWidth, halfHeight), Insertion);
}

} // namespace

std::vector<SeriesDefinition> DesignTimeSeries() {
    const auto diamond = Marker(MarkerShape::Diamond, 2, 2);
    auto trajectory = Points(ChrtXY, Bottom, Left, 0x408080, diamond, SortedByX);
    trajectory.inLegend = true;
    auto ascentRate = Points(ChrtZ, Bottom, Left, colours::Navy, Square(2, 1), Insertion, false);
    auto tropopause = PlainLine(ChrtTemp, Bottom, Left, 0xFF0080, SortedByX, LineStyle::Dashed);
    tropopause.line.width = 2;
    return {
        Named("rawTH",
              Flagged(WithHelpCursor(Outlined(Points(ChrtTemp, Bottom, Left, colours::Fuchsia,
                                                     Square(1, 1), Insertion),
                                              0xFF0080),
                                     true))),
        Named("rawTHsig1", ErrorBars(2)),
        Named("rawTHsig2", ErrorBars(1)),
        Named("rawTHtrop", tropopause),
        Named("rawUH", WithHelpCursor(
                           Outlined(Points(ChrtTemp, Top, Left, 0x3EB75F, Square(1, 1), Insertion),
                                    0x3DB64B, 0x5EBF5B))),
        Named("dTH", WithHelpCursor(CheckLine(ChrtSigTemp, Bottom, colours::Red), true)),
        Named("dUH", WithHelpCursor(CheckLine(ChrtSigTemp, Top, colours::Green))),
        Named("rawDH", Points(ChrtWind, Top, Left, 0x7106B0, Square(2, 2), Insertion)),
        Named("rawVH", Points(ChrtWind, Bottom, Left, 0x219598, Square(2, 2), Insertion)),
        Named("dDH", CheckLine(chrtSigDV, Top, colours::Navy)),
        Named("dVH", CheckLine(chrtSigDV, Bottom, colours::Blue)),
        Named("dVxy", CheckLine(chrtSigWind, Top, colours::Navy)),
        Named("dfx", CheckLine(chrtSigWind, Bottom, colours::Blue)),
        Named("dfy", CheckLine(chrtSigWind, Bottom, colours::Blue, LineStyle::Dotted)),
        Titled("SRSeries", "R1", RadarPoints(Left, 0x0000A0)),
        Titled("AzSeries", "A1", RadarPoints(Right, colours::Blue)),
        Titled("ElSeries", "E1", RadarPoints(Custom1, colours::Green)),
        Titled("ZSeries", "Z1", RadarPoints(Custom0, colours::Maroon)),
        Titled("XYSeries2", "XY2", trajectory, Secondary),
        Titled("VAscSeries", "Va1", ascentRate),
        Titled("p3D", "XYZ1", Track3D(0x804040)),
        Titled("p3D2", "XYZ2", Track3D(colours::Olive), Secondary),
    };
}

std::vector<SeriesDefinition> RunTimeSeries() {
    using colours::Green, colours::Red, colours::Navy, colours::Blue, colours::Maroon;
    using enum MarkerShape;
    auto dottedWind = PlainLine(ChrtWind, Top, Left, Navy, Insertion, LineStyle::Dotted);
    return {
        Named("T1", Flagged(PrimaryProfile(ChrtTemp, Bottom, Red))),
        Named("Ts1", SpecialPoints(ChrtTemp, Bottom, Circle, 5, Red)),
        Named("U1", PrimaryProfile(ChrtTemp, Top, Green)),
        Named("Us1", SpecialPoints(ChrtTemp, Top, Square, 4, Green)),
        Named("D1", Direction(Dashed(PrimaryProfile(ChrtWind, Top, Navy)))),
        Named("Ds1", SpecialPoints(ChrtWind, Top, Square, 4, Navy)),
        Named("V1", Wide(PrimaryProfile(ChrtWind, Bottom, Blue))),
        Named("Vs1", SpecialPoints(ChrtWind, Bottom, Circle, 5, Blue)),
        Titled("tlmT1", "T1", FilledPoints(ChrtTLM, Left, Red, 1, 1)),
        Titled("tlmU1", "U1", FilledPoints(ChrtTLM, Right, Green, 1, 1)),
        Named("XY", FilledPoints(ChrtXY, Left, Navy, 2, 1)),
        Named("rT1", FastLineLook(ChrtTLM, Left, Red, SortedByX)),
        Named("rU1", FastLineLook(ChrtTLM, Right, Green, SortedByX)),
        Named("rD1", FastLineLook(ChrtCRD, Left, Navy, SortedByX)),
        Named("rZ1", FastLineLook(ChrtCRD, Custom0, Maroon, SortedByX)),
        Named("rA1", FastLineLook(ChrtCRD, Right, Blue, SortedByX)),
        Named("rE1", FastLineLook(ChrtCRD, Custom1, Green, SortedByX)),
        Named("rXY1", FastLineLook(ChrtXY, Left, Blue, Insertion)),
        Named("rVa1", FastLineLook(ChrtZ, Left, Blue, Insertion)),
        Named("Tr", PeriodLine(SeriesKind::Stairs, Right, Navy)),
        Named("Tt1", PeriodLine(SeriesKind::FastLine, Left, Red)),
        Named("Tu", PeriodLine(SeriesKind::FastLine, Left, Green)),
        Named("Tt2", PeriodLine(SeriesKind::FastLine, Left, colours::Fuchsia)),
        Titled("tlmT2", "T2", FilledPoints(ChrtTLM, Left, Maroon, 1, 1), Secondary),
        Titled("tlmU2", "U2", FilledPoints(ChrtTLM, Right, colours::Teal, 1, 1), Secondary),
        Named("T2", SecondaryProfile(ChrtTemp, Bottom, Red), Secondary),
        Named("U2", SecondaryProfile(ChrtTemp, Top, Green), Secondary),
        Named("D2", Direction(Wide(dottedWind)), Secondary),
        Named("V2", Wide(SecondaryProfile(ChrtWind, Bottom, Blue)), Secondary),
        Named("Z2", FilledPoints(ChrtCRD, Custom0, Red, 2, 1), Secondary),
        Named("R2", FilledPoints(ChrtCRD, Left, colours::Teal, 1, 1), Secondary),
        Named("A2", FilledPoints(ChrtCRD, Right, colours::Aqua, 1, 1), Secondary),
        Named("E2", FilledPoints(ChrtCRD, Custom1, colours::Lime, 1, 1), Secondary),
    };
}

} // namespace vkt
