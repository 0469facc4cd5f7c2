/*
 * Draws the diagram in two layers: the background with isopleths, scales and title, and the
 * foreground with buoyancy areas, profiles, parcel paths, marks and wind barbs. SetContent comes
 * first; it keeps the pointers it is given, so the flights and analyses must live as long as they
 * are drawn. From the content a part of the plane is fitted for a projection and range, a view
 * maps that part to pixels, and both layers are painted through the same view. Isopleths, fitted
 * parts and label places are cached, and both layers take their labels from one shared placement.
 */
#include "ui/diagram/diagram_painter.h"

#include "ui/diagram/wind_barb_drawing.h"

#include "analysis/constants.h"
#include "diagram/profile_lookup.h"

#include "analysis/thermodynamics.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace vkt {
namespace {

constexpr double kBarbSpacing = 16;
// The gap between a barb's strokes and the frame's top edge: half the pen and a pixel.
constexpr double kBarbClearance = 2;

struct LineLook {
    QColor colour;
    double width;
    Qt::PenStyle style;
};

LineLook LookOf(BackgroundFamily family, double value) {
    switch (family) {
    case BackgroundFamily::Isobar:
        return {QColor(0x90, 0x90, 0x90), IsStandardLevel(value) ? 1.0 : 0.6, Qt::SolidLine};
    case BackgroundFamily::Isotherm:
        // The comparison is exact: only the isotherm whose value is precisely 0 gets the stronger
        // colour and the wider pen.
        return {value == 0 ? QColor(0xC0, 0x50, 0x50) : QColor(0xE0, 0xA8, 0xA8),
                value == 0 ? 1.2 : 0.8, Qt::SolidLine};
    case BackgroundFamily::DryAdiabat:
        return {QColor(0xD0, 0xB0, 0x78), 0.8, Qt::SolidLine};
    case BackgroundFamily::PseudoAdiabat:
        return {QColor(0x70, 0xB0, 0x70), 0.8, Qt::DashLine};
    case BackgroundFamily::MixingRatio:
        return {QColor(0xA0, 0x88, 0xD0), 0.8, Qt::DotLine};
    }
    // Reached only by a value outside the families above. The switch has no default, so a compiler
    // can warn when a new family is not handled.
    return {Qt::gray, 1, Qt::SolidLine};
}

QPointF Pixel(const DiagramView& view, DiagramProjection projection, double p, double t) {
    const PixelPoint pixel = view.ToPixel(ToPlane(projection, {p, t}));
    return {pixel.x, pixel.y};
}

QRectF FrameOf(const DiagramView& view) {
    const PixelRect& f = view.Frame();
    return {f.left, f.top, f.width, f.height};
}

QPolygonF Polyline(const DiagramView& view, const std::vector<PlanePoint>& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PlanePoint& point : points) {
        const PixelPoint pixel = view.ToPixel(point);
        polygon << QPointF(pixel.x, pixel.y);
    }
    return polygon;
}

// The polyline without the points that lie within a pixel of the last one kept: a
// sounding of thousands of levels is drawn with what the screen can show of it.
QPolygonF Thinned(const QPolygonF& line) {
    constexpr double kSmallestStep = 0.75; // pixels
    if (line.size() <= 2)
        return line;
    QPolygonF kept;
    kept.reserve(line.size());
    kept << line.front();
    // The two ends are kept whatever their distance, so a thinned line still starts and stops
    // where the full one does.
    for (qsizetype i = 1; i + 1 < line.size(); ++i) {
        // Measured from the last point kept, not from the previous point, so that many tiny steps
        // add up. With (10, 10) kept, (10.3, 10.4) is 0.7 away and dropped, while a following
        // (10.5, 10.5) is 1.0 away and kept.
        const QPointF step = line[i] - kept.back();
        if (std::abs(step.x()) + std::abs(step.y()) >= kSmallestStep)
            kept << line[i];
    }
    kept << line.back();
    return kept;
}

// The runs of the polyline that reach into the frame (a point outside stays when a
// neighbour is inside), each thinned: what lies wholly off the plot is not stroked.
std::vector<QPolygonF> VisibleRuns(const QPolygonF& line, const QRectF& frame) {
    // The frame is grown by 4 pixels, so that a line just outside it whose stroke reaches in still
    // counts as visible.
    const QRectF near = frame.adjusted(-4, -4, 4, 4);
    // Indices before the first and after the last point count as outside, which lets the loop ask
    // for both neighbours without special cases at the ends.
    const auto inside = [&](qsizetype i) {
        return i >= 0 && i < line.size() && near.contains(line[i]);
    };
    std::vector<QPolygonF> runs;
    QPolygonF run;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // Of five points with only the third inside, the second to the fourth are kept: the
        // segments that cross the frame's edge stay whole and the clip cuts them, so the line does
        // not stop short of the edge.
        if (inside(i - 1) || inside(i) || inside(i + 1)) {
            run << line[i];
            continue;
        }
        if (run.size() > 1)
            runs.push_back(Thinned(run));
        run.clear();
    }
    // A run that lasts to the final point has no dropped point after it to close it in the loop.
    if (run.size() > 1)
        runs.push_back(Thinned(run));
    return runs;
}

// The alignment tells where the point lies on the text's box: with AlignRight the box ends at it,
// with no flag the box starts there at its top left corner. For a box 40 wide centred on x = 100
// the left side comes to 80.
QRectF TextRect(const QPainter& painter, QPointF at, const QString& text, Qt::Alignment alignment) {
    const QFontMetricsF metrics(painter.font());
    const QSizeF size(metrics.horizontalAdvance(text) + 2, metrics.height());
    QPointF corner = at;
    if (alignment & Qt::AlignRight)
        corner.rx() -= size.width();
    else if (alignment & Qt::AlignHCenter)
        corner.rx() -= size.width() / 2;
    if (alignment & Qt::AlignBottom)
        corner.ry() -= size.height();
    else if (alignment & Qt::AlignVCenter)
        corner.ry() -= size.height() / 2;
    return {corner, size};
}

void DrawText(QPainter& painter, QPointF at, const QString& text, const QColor& colour,
              Qt::Alignment alignment) {
    painter.setPen(colour);
    painter.drawText(TextRect(painter, at, text, alignment), Qt::AlignCenter, text);
}

QRectF BoxRect(const PixelRect& box) {
    return {box.left, box.top, box.width, box.height};
}

QColor ColourOf(LabelRole role) {
    switch (role) {
    case LabelRole::Pressure:
        return QColor(0x30, 0x30, 0x30);
    case LabelRole::Height:
        return QColor(0x20, 0x50, 0x90);
    case LabelRole::Isotherm:
        // Any value but 0 would do here: 0 would give the stronger colour of the zero isotherm.
        // The other families ignore the value. The darker shade ties a label to its lines and
        // keeps it readable over them.
        return LookOf(BackgroundFamily::Isotherm, 10).colour.darker(150);
    case LabelRole::DryAdiabat:
        return LookOf(BackgroundFamily::DryAdiabat, 0).colour.darker(150);
    case LabelRole::PseudoAdiabat:
        return LookOf(BackgroundFamily::PseudoAdiabat, 0).colour.darker(150);
    case LabelRole::MixingRatio:
        return LookOf(BackgroundFamily::MixingRatio, 0).colour.darker(150);
    case LabelRole::Parcel:
        return QColor(0x20, 0x20, 0x20);
    case LabelRole::Freezing:
        return QColor(0x00, 0x60, 0xC0);
    case LabelRole::WetBulbZero:
        return QColor(0x00, 0x80, 0x80);
    case LabelRole::Tropopause:
        return QColor(0x80, 0x00, 0x80);
    case LabelRole::MaxWind:
        return QColor(0x00, 0x00, 0xA0);
    }
    return Qt::black;
}

// Rests on the order of LabelRole: Parcel and the roles after it are marks. A new role for a scale
// or an isopleth has to be declared before Parcel, or it would be drawn with the profiles and in
// the larger font.
bool IsMark(LabelRole role) {
    return role >= LabelRole::Parcel;
}

// Used both to measure and to draw. If the two took different sizes, the texts would no longer
// match the boxes the placer reserved for them.
QFont LabelFont(const QFont& base, LabelRole role) {
    QFont font = base;
    font.setPixelSize(IsMark(role) ? 11 : 10);
    return font;
}

// The measure keeps a copy of the font but only a pointer to the device, so it must not be called
// after the painter's device is gone. Measuring for the device matters because text widths may
// differ between a screen and a page.
TextMeasure MeasureIn(const QPainter& painter) {
    const QFont base = painter.font();
    QPaintDevice* device = painter.device();
    return [base, device](const std::string& text, LabelRole role) {
        const QFontMetricsF metrics(LabelFont(base, role), device);
        return PixelSize{metrics.horizontalAdvance(QString::fromStdString(text)) + 2,
                         metrics.height()};
    };
}

// The labels of one role group: the isopleths' and scales' with the background, the
// marks' with the profiles.
void DrawLabels(QPainter& painter, const std::vector<PlacedLabel>& labels, bool marks) {
    const QFont base = painter.font();
    for (const PlacedLabel& label : labels) {
        if (IsMark(label.role) != marks)
            continue;
        const QColor colour = ColourOf(label.role);
        const QRectF box = BoxRect(label.box);
        if (label.leaderFrom) {
            const QPointF from(label.leaderFrom->x, label.leaderFrom->y);
            // The leader ends at the point of the box nearest to its start. From (50, 30) to a box
            // spanning 100 to 140 across and 20 to 32 down it ends at (100, 30); from x = 160 it
            // would end at the right side, 140.
            const QPointF to(from.x() < box.left() ? box.left() : std::min(from.x(), box.right()),
                             std::clamp(from.y(), box.top(), box.bottom()));
            painter.setPen(QPen(colour, 0.8, Qt::DotLine));
            painter.drawLine(from, to);
        }
        painter.setFont(LabelFont(base, label.role));
        painter.setPen(colour);
        painter.drawText(box, Qt::AlignCenter, QString::fromStdString(label.text));
    }
    painter.setFont(base);
}

// The profile's polyline, broken where a level lacks the value.
std::vector<QPolygonF> Profile(const DiagramView& view, DiagramProjection projection,
                               const Sounding& sounding, bool dewPoint) {
    std::vector<QPolygonF> pieces;
    QPolygonF piece;
    for (const SoundingLevel& level : sounding.levels) {
        const std::optional<double> t = dewPoint ? level.td : std::optional(level.t);
        if (!t) { // a gap in the dew points breaks the line
            // A level alone between two gaps has no neighbour to be joined to and is left out.
            if (piece.size() > 1)
                pieces.push_back(piece);
            piece.clear();
            continue;
        }
        piece << Pixel(view, projection, level.p, *t);
    }
    if (piece.size() > 1)
        pieces.push_back(piece);
    return pieces;
}

void DrawProfile(QPainter& painter, const DiagramView& view, DiagramProjection projection,
                 const Sounding& sounding, bool dewPoint, const QPen& pen) {
    painter.setPen(pen);
    for (const QPolygonF& piece : Profile(view, projection, sounding, dewPoint))
        for (const QPolygonF& run : VisibleRuns(piece, FrameOf(view)))
            painter.drawPolyline(run);
}

LiftedParcel SurfaceParcel(const Sounding& sounding, const ParcelResult& result) {
    LiftedParcel parcel;
    parcel.path = result.path;
    // The sounding must have at least one level; SetContent checks this before the call. The
    // parcel's moisture comes from the dew point of that first level, and what the flight or the
    // result lacks keeps the default of LiftedParcel.
    const SoundingLevel& start = sounding.levels.front();
    if (start.td)
        parcel.mixingRatio = DewPointMixingRatio(*start.td, start.p);
    if (result.lcl)
        parcel.lclPressure = result.lcl->p;
    if (result.lfc)
        parcel.lfcPressure = result.lfc->p;
    if (result.el)
        parcel.elPressure = result.el->p;
    return parcel;
}

void DrawBuoyancy(QPainter& painter, const DiagramView& view, DiagramProjection projection,
                  const std::vector<BuoyancyArea>& areas) {
    // The areas are fills without an outline, half transparent so that the isopleths stay visible
    // through them. They are kept as pressures and temperatures and projected at each paint, so a
    // zoom needs no new computation.
    painter.setPen(Qt::NoPen);
    for (const BuoyancyArea& area : areas) {
        QPolygonF polygon;
        for (const PressureTemperature& vertex : area.outline)
            polygon << Pixel(view, projection, vertex.p, vertex.t);
        painter.setBrush(area.positive ? QColor(255, 0, 0, 70) : QColor(0, 80, 255, 70));
        // Thinned but not cut into visible runs: a closed outline cut at the frame would be filled
        // with a wrong shape. The painter's clip trims it instead.
        painter.drawPolygon(Thinned(polygon));
    }
    painter.setBrush(Qt::NoBrush);
}

void DrawParcelPath(QPainter& painter, const DiagramView& view, DiagramProjection projection,
                    const ParcelResult& parcel, const QPen& pen) {
    QPolygonF path;
    for (const PressureTemperature& state : DrawnParcelPath(parcel))
        path << Pixel(view, projection, state.p, state.t);
    painter.setPen(pen);
    for (const QPolygonF& run : VisibleRuns(path, FrameOf(view)))
        painter.drawPolyline(run);
}

// The marks' ticks and the tropopauses' isobars; their labels come from the placer.
void DrawMarkLines(QPainter& painter, const DiagramView& view, DiagramProjection projection,
                   const SoundingAnalysis& analysis, const std::vector<DiagramMark>& marks) {
    for (const DiagramMark& mark : marks) {
        if (mark.level || mark.column)
            continue;
        const QPointF at(mark.at.x, mark.at.y);
        painter.setPen(QPen(ColourOf(mark.role), 1.5));
        painter.drawLine(at - QPointF(MarkTick, 0), at + QPointF(MarkTick, 0));
    }
    painter.setPen(QPen(ColourOf(LabelRole::Tropopause), 1.5, Qt::DashDotLine));
    for (const LevelPoint& tropopause : analysis.tropopauses)
        painter.drawPolyline(Polyline(view, IsobarLine(projection, tropopause.p)));
}

void DrawBarbs(QPainter& painter, const DiagramView& view, DiagramProjection projection,
               const Sounding& sounding, const QRectF& frame) {
    std::vector<BarbSite> sites;
    for (const SoundingLevel& level : sounding.levels) {
        if (!level.dir || !level.speed)
            continue;
        // The row comes from the level's temperature as well as its pressure, so a barb stands at
        // the height of its point on the temperature profile in whichever projection.
        const double row = Pixel(view, projection, level.p, level.t).y();
        // The barbs are drawn in the margin with the clip off, so levels outside the zoomed part
        // have to be dropped here.
        if (row < frame.top() || row > frame.bottom())
            continue;
        sites.push_back({row, *level.dir, *level.speed});
    }
    painter.setPen(QPen(QColor(0x10, 0x10, 0x60), 1.1));
    const double column = frame.right() + DiagramBarbMargin / 2;
    // The column's heading stands above the frame's top edge: no barb reaches over it.
    for (int i : BarbLevels(sites, kBarbSpacing, frame.top() + kBarbClearance)) {
        // The indices chosen refer to the sites collected above, not to the sounding's levels,
        // because levels without wind or off the plot were skipped.
        const BarbSite& site = sites[static_cast<std::size_t>(i)];
        DrawBarb(painter, {column, site.row}, site.direction, site.speed);
    }
}

// The view that shows the part in the frame, widened upward or sideways.
DiagramView ViewShowing(DiagramProjection projection, const PlaneRect& part, QRectF frame) {
    return DiagramView(part, {frame.left(), frame.top(), frame.width(), frame.height()},
                       ScalesOf(projection))
        .WithBottomAt(part.bottom);
}

std::vector<PressureTemperature> CurveOf(const Sounding& sounding, bool dewPoint) {
    std::vector<PressureTemperature> curve;
    curve.reserve(sounding.levels.size());
    for (const SoundingLevel& level : sounding.levels) {
        // Unlike in Profile, a missing dew point is passed over without a gap: these curves are
        // used to fit the view and to keep labels clear, not to be stroked.
        if (!dewPoint)
            curve.push_back({level.p, level.t});
        else if (level.td)
            curve.push_back({level.p, *level.td});
    }
    return curve;
}

// A curve in pixels with a point every few pixels: what the labels keep clear of.
std::vector<PixelPoint> CoarsePixels(const DiagramView& view, DiagramProjection projection,
                                     const std::vector<PressureTemperature>& curve) {
    constexpr double kStep = 3; // pixels
    std::vector<PixelPoint> pixels;
    for (const PressureTemperature& state : curve) {
        const PixelPoint at = view.ToPixel(ToPlane(projection, state));
        if (pixels.empty() ||
            std::abs(at.x - pixels.back().x) + std::abs(at.y - pixels.back().y) >= kStep)
            pixels.push_back(at);
    }
    // The last state is added whatever its distance, so that the labels also keep clear of the
    // curve's very end. It may repeat the point before it.
    if (!curve.empty())
        pixels.push_back(view.ToPixel(ToPlane(projection, curve.back())));
    return pixels;
}

} // namespace

double TopPressureOf(const DiagramContent& content) {
    // The starting value is the answer when no flight has levels. Otherwise the last level of each
    // flight is taken as its top, which needs the levels ordered from the ground up, and the
    // smaller pressure of the two wins.
    double top = LowestIsobar;
    for (const Sounding* sounding : {content.primary, content.secondary})
        if (sounding && !sounding->levels.empty())
            top = std::min(top, sounding->levels.back().p);
    return top;
}

void DiagramPainter::SetContent(const DiagramContent& content) {
    content_ = content;
    // The new revision makes the label key differ, and the fitted parts are dropped below. The
    // isopleths stay, since they depend only on the projection and the top pressure, which Lines
    // compares itself.
    ++revision_;
    parts_.clear();
    buoyancy_.clear();
    const Sounding* sounding = content.primary;
    // The areas are computed once per content rather than at each paint. They need a level to
    // start from and a path of at least two points; otherwise the list stays empty and nothing is
    // shaded.
    if (sounding && !sounding->levels.empty() && content.primaryAnalysis &&
        content.primaryAnalysis->surfaceBased.path.size() >= 2)
        buoyancy_ = BuoyancyAreas(*sounding,
                                  SurfaceParcel(*sounding, content.primaryAnalysis->surfaceBased));
}

void DiagramPainter::SetChosenParcel(const ParcelResult* parcel) {
    // No revision and no cleared cache: the chosen parcel takes part neither in fitting the view
    // nor in placing labels, so only the foreground has to be painted again.
    content_.chosenParcel = parcel;
}

QRectF DiagramPainter::PlotFrame(QRectF bounds) {
    const PixelRect frame =
        DiagramPlotFrame({bounds.left(), bounds.top(), bounds.width(), bounds.height()});
    return BoxRect(frame);
}

// The same curves serve two ends: PartIn fits the visible part to them and Labels keeps the texts
// clear of them. A curve added here therefore changes both the default view and the label places.
std::vector<std::vector<PressureTemperature>> DiagramPainter::FittedCurves() const {
    std::vector<std::vector<PressureTemperature>> curves;
    for (const Sounding* sounding : {content_.primary, content_.secondary})
        if (sounding)
            for (bool dewPoint : {false, true})
                curves.push_back(CurveOf(*sounding, dewPoint));
    if (content_.primary && content_.primaryAnalysis)
        curves.push_back(DrawnParcelPath(content_.primaryAnalysis->surfaceBased));
    return curves;
}

PlaneRect DiagramPainter::PartIn(DiagramProjection projection, DiagramRange range) const {
    const auto key = std::pair(projection, range);
    // The part depends on the content, the projection and the range but not on the frame, so
    // resizing or switching back to an earlier range finds it here until SetContent clears the
    // cache.
    if (const auto known = parts_.find(key); known != parts_.end())
        return known->second;
    const std::vector<std::vector<PressureTemperature>> curves = FittedCurves();
    const std::vector<DiagramCurve> spans(curves.begin(), curves.end());
    const double top = RangeTopPressure(range, TopPressureOf(content_));
    return parts_[key] = FittedPart(projection, spans, top);
}

PlaneRect DiagramPainter::DefaultPart(DiagramProjection projection) const {
    return PartIn(projection, range_);
}

// Fixed to the troposphere whatever range is chosen on screen, unlike DefaultPart.
PlaneRect DiagramPainter::ReportPart(DiagramProjection projection) const {
    return PartIn(projection, DiagramRange::Troposphere);
}

DiagramView DiagramPainter::DefaultView(DiagramProjection projection, QRectF frame) const {
    return ViewShowing(projection, DefaultPart(projection), frame);
}

DiagramView DiagramPainter::ReportView(DiagramProjection projection, QRectF frame) const {
    return ViewShowing(projection, ReportPart(projection), frame);
}

const std::vector<BackgroundLine>& DiagramPainter::Lines(DiagramProjection projection, double top) {
    // The cache compares this derived top, not the flight's own, so flights whose tops lead to the
    // same value share their lines. Each projection keeps one set, replaced when the value
    // changes; use the returned reference before asking again.
    const double backgroundTop = BackgroundTopPressure(top);
    CachedLines& cached = lines_[projection];
    if (cached.lines.empty() || cached.top != backgroundTop)
        cached = {backgroundTop, BackgroundLines(projection, backgroundTop)};
    return cached.lines;
}

const std::vector<PlacedLabel>&
DiagramPainter::Labels(QPainter& painter, DiagramProjection projection, const DiagramView& view) {
    // Holds what the placement depends on: a zoom or resize changes the view, new flights the
    // revision, another device the resolution. The font is left out: the two layers set different
    // pixel sizes, but LabelFont overrides them, so the foreground can reuse the places found for
    // the background.
    const LabelKey key{projection, view, revision_, painter.device()->logicalDpiX()};
    if (labelKey_ == key)
        return labels_;
    LabelScene scene;
    scene.view = view;
    const PixelRect& frame = view.Frame();
    // The picture: the frame with its margins (the wind barbs' column is no label's place).
    scene.picture = {frame.left - 92, frame.top - 22, frame.width + 92, frame.height + 44};
    scene.lines = &Lines(projection, TopPressureOf(content_));
    const bool primary = content_.primary && !content_.primary->levels.empty();
    if (primary && content_.primaryAnalysis)
        scene.marks = AnalysisMarks(projection, view, *content_.primary, *content_.primaryAnalysis);
    for (const std::vector<PressureTemperature>& curve : FittedCurves())
        scene.curves.push_back(CoarsePixels(view, projection, curve));
    if (primary) {
        const Sounding* sounding = content_.primary;
        // The function holds a bare pointer to the sounding, which is enough because the scene
        // lives only until the placement below is done.
        scene.heightAt = [sounding](double p) { return ProfileLookup(*sounding).Height(p); };
    }
    labels_ = PlaceDiagramLabels(scene, MeasureIn(painter));
    labelKey_ = key;
    return labels_;
}

void DiagramPainter::PaintBackground(QPainter& painter, DiagramProjection projection,
                                     const DiagramView& view) {
    const QRectF frame = FrameOf(view);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(frame, Qt::white);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    // The isopleths may run past the frame and are cut here. The clip is lifted before the labels,
    // the heading of the barbs and the title, which may stand in the margins.
    painter.setClipRect(frame);
    for (const BackgroundLine& line : Lines(projection, TopPressureOf(content_))) {
        const LineLook look = LookOf(line.family, line.value);
        painter.setPen(QPen(look.colour, look.width, look.style));
        painter.drawPolyline(Polyline(view, line.points));
    }
    painter.setClipping(false);
    DrawLabels(painter, Labels(painter, projection, view), false);
    DrawText(painter, {frame.right() + DiagramBarbMargin / 2, frame.top() - 2},
             QStringLiteral("м/с"), QColor(0x10, 0x10, 0x60), Qt::AlignHCenter | Qt::AlignBottom);
    QFont title = font;
    title.setPixelSize(12);
    title.setBold(true);
    painter.setFont(title);
    DrawText(painter, {frame.center().x(), frame.top() - 3},
             QString::fromUtf8(ProjectionTitle(projection).data()), QColor(0x30, 0x30, 0x30),
             Qt::AlignHCenter | Qt::AlignBottom);
    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    // The outline comes after the isopleths, so that it covers their cut ends.
    painter.drawRect(frame);
    painter.restore();
}

void DiagramPainter::PaintForeground(QPainter& painter, DiagramProjection projection,
                                     const DiagramView& view) {
    const DiagramContent& content = content_;
    const QRectF frame = FrameOf(view);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setClipRect(frame);
    const bool primary = content.primary && !content.primary->levels.empty();
    // The shading goes under everything else of this layer; the secondary flight follows, then the
    // primary, its parcel and marks, and the chosen parcel on top. Changing the order changes
    // which line hides which.
    DrawBuoyancy(painter, view, projection, buoyancy_);
    if (content.secondary) {
        DrawProfile(painter, view, projection, *content.secondary, false,
                    QPen(QColor(0xC0, 0x00, 0xC0), 1.6, Qt::DashLine));
        DrawProfile(painter, view, projection, *content.secondary, true,
                    QPen(QColor(0x00, 0x80, 0xC0), 1.6, Qt::DashLine));
    }
    if (primary) {
        DrawProfile(painter, view, projection, *content.primary, false,
                    QPen(QColor(0xE0, 0x00, 0x00), 2));
        DrawProfile(painter, view, projection, *content.primary, true,
                    QPen(QColor(0x00, 0x90, 0x00), 2));
    }
    if (primary && content.primaryAnalysis) {
        DrawParcelPath(painter, view, projection, content.primaryAnalysis->surfaceBased,
                       QPen(Qt::black, 1.4, Qt::DashLine));
        // The marks are computed by the same call with the same view as in Labels, so the ticks
        // fall where the placed labels belong.
        DrawMarkLines(painter, view, projection, *content.primaryAnalysis,
                      AnalysisMarks(projection, view, *content.primary, *content.primaryAnalysis));
    }
    if (content.chosenParcel)
        DrawParcelPath(painter, view, projection, *content.chosenParcel,
                       QPen(QColor(0xE0, 0x70, 0x00), 1.8, Qt::DashDotLine));
    // Mark labels may reach into the margins and the barbs stand wholly to the right of the frame,
    // so the clip must be off for both.
    painter.setClipping(false);
    DrawLabels(painter, Labels(painter, projection, view), true);
    if (primary)
        DrawBarbs(painter, view, projection, *content.primary, frame);
    painter.restore();
}

void DiagramPainter::Paint(QPainter& painter, DiagramProjection projection,
                           const DiagramView& view) {
    // The background fills the frame with white and so has to come first. The foreground clears
    // nothing, which lets it also be painted alone over a stored background.
    PaintBackground(painter, projection, view);
    PaintForeground(painter, projection, view);
}

} // namespace vkt
