/*
 * Draws the series of one chart as lines in a rotatable 3D box, using only QPainter. Sync copies
 * changed series into tracks_ and refits extents_. At paint time each value goes through ToBox
 * into box coordinates and then through Project into pixels. Project and the legend read canvas_,
 * so paintEvent and Render set it before calling a drawing helper. A left drag changes the two
 * angles through SetRotation, and until the button is released paintEvent draws just the box
 * outline.
 */
#include "ui/charts/track_view_3d.h"
#include "ui/charts/series_caption_text.h"

#include "ui/charts/chart_style.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vkt {
namespace {

// UndoZoom returns to these angles. The header gives azimuth_ and elevation_ the same starting
// numbers, so the two places must change together.
constexpr double kInitialAzimuth = -35;
constexpr double kInitialElevation = 25;
constexpr double kDegreesPerPixel = 0.5;
// Target spacing of axis labels: an axis seen 200 pixels long asks RoundTicks for 200 / 45 = 4
// intervals.
constexpr double kPixelsPerTick = 45;

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Repeated addition in RoundTicks can leave a tiny remainder or a negative zero where 0 is meant,
// so such values are printed as plain 0. Six significant digits are kept, so 1234567 prints as
// 1.23457e+06.
QString TickText(double value) {
    if (std::abs(value) < 1e-12)
        value = 0;
    return QString::number(value, 'g', 6);
}

QColor AxisColour(const std::optional<Colour>& colour) {
    return colour ? ToQColor(*colour) : QColor(Qt::black);
}

} // namespace

// The step is the first of 1, 2, 5 or 10 times a power of ten that is not below the raw spacing,
// so the result has at most count + 1 ticks. For 0 to 10 with count 4 the raw spacing is 2.5, the
// step becomes 5 and the ticks are 0, 5, 10. Ticks are multiples of the step, so the ends of the
// range need not carry one: 3 to 17 gives 5, 10, 15.
std::vector<double> RoundTicks(double low, double high, int count) {
    std::vector<double> ticks;
    // Written as a negation so that NaN bounds are refused too. It also keeps log10 away from a
    // zero or negative span.
    if (!(high > low) || count < 1)
        return ticks;
    const double raw = (high - low) / count;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * magnitude;
        if (step >= raw)
            break;
    }
    // Adding 0.1 three times gives slightly more than 0.3. The small allowance keeps such a last
    // tick at high from being lost.
    for (double tick = std::ceil(low / step) * step; tick <= high + step * 1e-9; tick += step)
        ticks.push_back(tick);
    return ticks;
}

// The catalogue is held by reference and must outlive the view. No tracks are loaded here; the box
// stays empty until Sync is called.
TrackView3D::TrackView3D(const SeriesCatalogue& catalogue, QWidget* parent)
    : QWidget(parent), catalogue_(catalogue) {
    const ChartDefinition& definition = Definition();
    setObjectName(QString::fromStdString(definition.name));
    if (definition.hintShown && !definition.hint.empty())
        setToolTip(QString::fromStdString(definition.hint));
    setMinimumSize(200, 200);
}

// Slot i of tracks_ stands for series i of the catalogue's list, so a reordered list is noticed as
// well. Title, colour and legend flag are read again only together with the points, when the
// address, revision or count of the series differs.
bool TrackView3D::Sync() {
    const std::vector<const ChartSeries*> series = catalogue_.SeriesOfChart(ChartId::Chrt3D);
    bool changed = series.size() != tracks_.size();
    // Fresh tracks hold a null series pointer, so the test in the loop fails for each slot and
    // every series is read again.
    if (changed)
        tracks_.assign(series.size(), Track{});
    for (std::size_t i = 0; i < series.size(); ++i) {
        Track& track = tracks_[i];
        const ChartSeries& one = *series[i];
        if (track.series == &one && track.revision == one.Revision() && track.count == one.Count())
            continue;
        track.series = &one;
        TakePoints(track);
        changed = true;
    }
    if (!changed)
        return false;
    // The extents span all tracks together, so they are refitted once, after the last series has
    // been taken.
    UpdateExtents();
    update();
    return true;
}

// Copies everything that drawing needs. The series pointer is followed only here, just after Sync
// has set it; painting and the legend work from the copies.
void TrackView3D::TakePoints(Track& track) {
    const ChartSeries& series = *track.series;
    track.name = series.Name();
    track.revision = series.Revision();
    track.count = series.Count();
    track.title = CaptionOf(series);
    track.colour = ToQColor(series.SeriesColour());
    track.inLegend = series.Look().inLegend;
    track.points.clear();
    track.points.reserve(static_cast<std::size_t>(series.Count()));
    const auto x = series.XValues(), y = series.YValues(), z = series.ZValues();
    const auto nulls = series.NullMask();
    // Null rows are left out, so the line joins the neighbours of a gap directly. A series without
    // z values lies in the plane z = 0. The y values, and the mask and z when present, must be at
    // least as long as x.
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!nulls.empty() && nulls[i])
            continue;
        track.points.push_back({x[i], y[i], z.empty() ? 0.0 : z[i]});
    }
}

// Finds the smallest and largest value of each axis over all tracks; the first point sets both
// ends, so the previous extents have no influence.
void TrackView3D::UpdateExtents() {
    bool any = false;
    for (const Track& track : tracks_) {
        for (const Point3& p : track.points) {
            const std::array<double, 3> values{p.x, p.y, p.z};
            for (std::size_t a = 0; a < 3; ++a) {
                Extent& e = extents_[a];
                e.low = any ? std::min(e.low, values[a]) : values[a];
                e.high = any ? std::max(e.high, values[a]) : values[a];
            }
            any = true;
        }
    }
    // With no points the axes fall back to 0..1, so the empty box still gets labels.
    if (!any)
        extents_.fill(Extent{});
    // A flat axis is widened by half a unit each way, for example 3..3 to 2.5..3.5. ToBox and
    // DrawAxes divide by high - low and would otherwise divide by zero.
    for (Extent& e : extents_)
        if (!(e.high > e.low)) {
            e.low -= 0.5;
            e.high += 0.5;
        }
}

// The azimuth may grow without limit because only its sine and cosine are used. The elevation
// stops at straight up or down, so the box cannot tip over.
void TrackView3D::SetRotation(double azimuth, double elevation) {
    azimuth_ = azimuth;
    elevation_ = std::clamp(elevation, -90.0, 90.0);
    update();
}

// Besides dropping the pointers, this makes the next Sync read every series anew. A kept pointer
// could match a new series created at the same address and hide the change.
void TrackView3D::Detach() {
    tracks_.clear();
    UpdateExtents();
    update();
}

void TrackView3D::UndoZoom() {
    SetRotation(kInitialAzimuth, kInitialElevation);
}

// Null rows are not counted, so 0 means a series without usable points, while -1 means no track
// has that name. With duplicate names the first track answers.
int TrackView3D::PlottedPoints(const std::string& seriesName) const {
    for (const Track& track : tracks_)
        if (track.name == seriesName)
            return static_cast<int>(track.points.size());
    return -1;
}

// Maps x and y to -1..1 and z to -depth..depth. On an extent of 0..10 the value 7.5 becomes 0.5,
// and as z with a depth of 50 percent it becomes 0.25.
TrackView3D::Point3 TrackView3D::ToBox(const Point3& value) const {
    const double depth = Definition().depthPercent / 100.0;
    const auto scale = [](double v, const Extent& e) {
        return 2.0 * (v - e.low) / (e.high - e.low) - 1.0;
    };
    return {scale(value.x, extents_[0]), scale(value.y, extents_[1]),
            depth * scale(value.z, extents_[2])};
}

// Turns the point about the vertical axis, then tilts it, and drops the remaining depth. There is
// no perspective, so parallel edges stay parallel and equal steps along an axis stay equal on
// screen.
QPointF TrackView3D::Project(const Point3& p) const {
    const double a = Radians(azimuth_), e = Radians(elevation_);
    const double xr = p.x * std::cos(a) + p.z * std::sin(a);
    const double zr = -p.x * std::sin(a) + p.z * std::cos(a);
    const double yr = p.y * std::cos(e) + zr * std::sin(e);
    const double depth = Definition().depthPercent / 100.0;
    // Distance from the centre to a corner of the box. Scaling by it makes the box fit at any
    // rotation and keeps its size steady while it turns.
    const double radius = std::sqrt(2.0 + depth * depth);
    // The margins leave room for labels and titles. The lower limit of 40 keeps the scale positive
    // on a small canvas, where a negative one would mirror the picture. A canvas of 540 by 490
    // gives min(400, 400) = 400 pixels.
    const double size = std::max(40.0, std::min(canvas_.width() - 140.0, canvas_.height() - 90.0));
    const double scale = size / (2.0 * radius);
    // Pixel rows grow downwards, so the height is subtracted.
    return {canvas_.width() / 2.0 + scale * xr, canvas_.height() / 2.0 - scale * yr};
}

std::array<QPointF, 8> TrackView3D::Corners() const {
    const double d = Definition().depthPercent / 100.0;
    std::array<QPointF, 8> corners;
    // The bits of the index choose the side: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is
    // therefore right, bottom and at +d. The edge table in DrawBox relies on this numbering.
    for (int i = 0; i < 8; ++i)
        corners[static_cast<std::size_t>(i)] =
            Project({i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? d : -d});
    return corners;
}

void TrackView3D::DrawBox(QPainter& painter) const {
    const std::array<QPointF, 8> c = Corners();
    // The corners of each edge differ in one bit: the first four edges run along x, the next four
    // along y and the last four along z.
    static constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                          {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& edge : kEdges)
        painter.drawLine(c[static_cast<std::size_t>(edge[0])],
                         c[static_cast<std::size_t>(edge[1])]);
}

void TrackView3D::DrawAxes(QPainter& painter) const {
    const ChartDefinition& definition = Definition();
    const double d = definition.depthPercent / 100.0;
    struct AxisPlace {
        AxisId id;
        int valueIndex;
        Point3 from, to;
        QPointF labelShift;
        Qt::Alignment align;
    };
    // Each axis runs along a box edge from its low end to its high end, and valueIndex picks the
    // matching extent. The sign of labelShift.x also decides on which side the title goes.
    const AxisPlace places[] = {
        {AxisId::Bottom, 0, {-1, -1, -d}, {1, -1, -d}, {0, 14}, Qt::AlignHCenter | Qt::AlignTop},
        {AxisId::Left, 1, {-1, -1, -d}, {-1, 1, -d}, {-8, 0}, Qt::AlignRight | Qt::AlignVCenter},
        {AxisId::Depth, 2, {1, -1, -d}, {1, -1, d}, {8, 0}, Qt::AlignLeft | Qt::AlignVCenter},
    };
    const QFontMetrics metrics(painter.font());
    for (const AxisPlace& place : places) {
        const AxisDefinition& axis = definition.Axis(place.id);
        if (!axis.visible)
            continue;
        const QPointF from = Project(place.from), to = Project(place.to);
        painter.setPen(QPen(AxisColour(axis.lineColour), 1));
        painter.drawLine(from, to);
        const Extent& extent = extents_[static_cast<std::size_t>(place.valueIndex)];
        painter.setPen(AxisColour(axis.labelColour));
        // As many labels as fit along the axis as it is seen now.
        const QPointF along = to - from;
        const double length = std::hypot(along.x(), along.y());
        // An axis seen end-on has almost no length, yet RoundTicks needs a count of at least 1 to
        // return anything.
        const int count = std::max(1, static_cast<int>(length / kPixelsPerTick));
        int widest = 0;
        for (double tick : RoundTicks(extent.low, extent.high, count)) {
            // The projection is parallel, so the share of the extent is also the share of the
            // projected line.
            const double t = (tick - extent.low) / (extent.high - extent.low);
            const QPointF at = from + along * t;
            const QString text = TickText(tick);
            widest = std::max(widest, metrics.horizontalAdvance(text));
            QRectF box(0, 0, metrics.horizontalAdvance(text) + 2, metrics.height());
            box.moveCenter(at + place.labelShift);
            // Side labels are placed by their near edge instead of their centre, so long numbers
            // grow away from the axis.
            if (place.align & Qt::AlignRight)
                box.moveRight(at.x() + place.labelShift.x());
            if (place.align & Qt::AlignLeft)
                box.moveLeft(at.x() + place.labelShift.x());
            painter.drawText(box, static_cast<int>(place.align), text);
        }
        if (!axis.titleVisible || axis.title.empty())
            continue;
        painter.setPen(AxisColour(axis.titleColour));
        const QString title = QString::fromStdString(axis.title);
        const int titleWidth = metrics.horizontalAdvance(title) + 4;
        QRectF box(0, 0, titleWidth, metrics.height());
        // Beyond the labels: below the bottom axis, beside the vertical and depth axes.
        const QPointF beyond =
            place.labelShift.x() == 0
                ? QPointF(0, 2.2 * metrics.height())
                : QPointF((place.labelShift.x() < 0 ? -1 : 1) * (widest + 14 + titleWidth / 2.0),
                          0);
        // The title sits beside the middle of the projected axis. With labels 30 pixels wide and a
        // title box of 20 its centre is 30 + 14 + 10 = 54 pixels away, which leaves the box clear
        // of the labels.
        box.moveCenter((from + to) / 2 + beyond);
        painter.drawText(box, Qt::AlignCenter, title);
    }
}

void TrackView3D::DrawTracks(QPainter& painter) const {
    for (const Track& track : tracks_) {
        // A line needs two points. Tracks are painted in list order, so a later one covers an
        // earlier one whatever their depth.
        if (track.points.size() < 2)
            continue;
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(track.points.size()));
        for (const Point3& p : track.points)
            line << Project(ToBox(p));
        painter.setPen(QPen(track.colour, 1));
        painter.drawPolyline(line);
    }
}

void TrackView3D::DrawLegend(QPainter& painter) const {
    const LegendLook& look = Definition().legend;
    if (!look.visible)
        return;
    std::vector<const Track*> listed;
    for (const Track& track : tracks_)
        if (track.inLegend && !track.points.empty())
            listed.push_back(&track);
    if (listed.empty())
        return;
    const QFontMetrics metrics(painter.font());
    int textWidth = 0;
    for (const Track* track : listed)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(track->title));
    const int row = metrics.height() + 2;
    // The offsets 24 and 16 leave 8 pixels between the box and the right edge of the canvas. The 6
    // added to the height gives 3 pixels above and below the rows.
    const QRect box(canvas_.width() - textWidth - look.symbolWidth - 24, 8,
                    textWidth + look.symbolWidth + 16, row * static_cast<int>(listed.size()) + 6);
    painter.fillRect(box.translated(3, 3), ToQColor(look.shadow));
    painter.fillRect(box, ToQColor(look.box));
    painter.setPen(ToQColor(look.frame));
    painter.drawRect(box);
    int y = box.top() + 3;
    for (const Track* track : listed) {
        painter.setPen(QPen(track->colour, 2));
        painter.drawLine(box.left() + 5, y + row / 2, box.left() + 5 + look.symbolWidth,
                         y + row / 2);
        painter.setPen(Qt::black);
        painter.drawText(QRect(box.left() + 10 + look.symbolWidth, y, textWidth + 4, row),
                         Qt::AlignLeft | Qt::AlignVCenter, track->title);
        y += row;
    }
}

void TrackView3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!dragging_) {
        Render(painter, size());
        return;
    }
    // Render is not called on this path, so canvas_ has to be set here before DrawBox projects the
    // corners.
    canvas_ = size();
    painter.fillRect(rect(), BackgroundBrush(Definition().background));
    // The background must be painted before this mode is set, because the white pen then inverts
    // what lies beneath it: on a white background the outline comes out black.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1));
    DrawBox(painter);
}

// The footer strip is taken off canvas_, so the box and legend are laid out above it while the
// background covers the full size. Text sizes follow the painter's font.
void TrackView3D::Render(QPainter& painter, QSize size, const QString& footer) {
    const QFontMetrics metrics(painter.font());
    const int footerHeight = footer.isEmpty() ? 0 : metrics.height() + 6;
    painter.fillRect(QRect(QPoint(), size), BackgroundBrush(Definition().background));
    canvas_ = QSize(size.width(), size.height() - footerHeight);
    painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1, Qt::DotLine));
    DrawBox(painter);
    DrawAxes(painter);
    // Smoothing is on for the tracks only; box, axes and legend are drawn without it.
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawTracks(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawLegend(painter);
    if (footerHeight > 0) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, canvas_.height(), size.width(), footerHeight), Qt::AlignCenter,
                         footer);
    }
    // The size given may be that of a picture, so canvas_ goes back to the widget's own size.
    canvas_ = this->size();
}

void TrackView3D::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit ContextMenuRequested(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton || !Definition().rotateTool)
        return;
    // Only the starting point and angles are stored. The outline mode begins with the first move,
    // so a plain click does not disturb the picture.
    dragStart_ = event->position().toPoint();
    dragAzimuth_ = azimuth_;
    dragElevation_ = elevation_;
}

void TrackView3D::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !Definition().rotateTool)
        return;
    dragging_ = true;
    // The angles are worked out from the start of the drag, not from the last move, so nothing
    // accumulates. From elevation 25, a drag 200 pixels down stops at 90, and moving back to 100
    // pixels gives 75.
    const QPoint moved = event->position().toPoint() - dragStart_;
    SetRotation(dragAzimuth_ + moved.x() * kDegreesPerPixel,
                dragElevation_ + moved.y() * kDegreesPerPixel);
}

void TrackView3D::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_)
        return;
    dragging_ = false;
    // The screen still shows the bare outline; this repaint brings back axes, tracks and legend.
    update();
}

void TrackView3D::mouseDoubleClickEvent(QMouseEvent*) {
    emit DoubleClicked(ChartId::Chrt3D);
}

} // namespace vkt
