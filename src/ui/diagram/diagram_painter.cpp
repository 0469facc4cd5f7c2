#include "ui/diagram/diagram_painter.h"

#include "ui/diagram/wind_barb_drawing.h"

#include "analysis/constants.h"
#include "diagram/profile_lookup.h"
#include "diagram/wind_barbs.h"

#include "analysis/thermodynamics.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace vkt {
namespace {

constexpr double kLeftMargin = 92;  // pressure and height scales
constexpr double kRightMargin = 58; // wind barbs
constexpr double kTopMargin = 22;
constexpr double kBottomMargin = 22; // isotherm labels
constexpr double kBarbSpacing = 16;
constexpr double kMarkTick = 9;
constexpr double kLowestIsobar = 1050; // hPa
constexpr double kSkewedViewTop = 100; // hPa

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
        return {value == 0 ? QColor(0xC0, 0x50, 0x50) : QColor(0xE0, 0xA8, 0xA8),
                value == 0 ? 1.2 : 0.8, Qt::SolidLine};
    case BackgroundFamily::DryAdiabat:
        return {QColor(0xD0, 0xB0, 0x78), 0.8, Qt::SolidLine};
    case BackgroundFamily::PseudoAdiabat:
        return {QColor(0x70, 0xB0, 0x70), 0.8, Qt::DashLine};
    case BackgroundFamily::MixingRatio:
        return {QColor(0xA0, 0x88, 0xD0), 0.8, Qt::DotLine};
    }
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
    for (qsizetype i = 1; i + 1 < line.size(); ++i) {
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
    const QRectF near = frame.adjusted(-4, -4, 4, 4);
    const auto inside = [&](qsizetype i) {
        return i >= 0 && i < line.size() && near.contains(line[i]);
    };
    std::vector<QPolygonF> runs;
    QPolygonF run;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (inside(i - 1) || inside(i) || inside(i + 1)) {
            run << line[i];
            continue;
        }
        if (run.size() > 1)
            runs.push_back(Thinned(run));
        run.clear();
    }
    if (run.size() > 1)
        runs.push_back(Thinned(run));
    return runs;
}

// Where the segment a-b enters the rectangle (Liang-Barsky), as the fraction along it.
std::optional<std::pair<double, double>> ClipFractions(QPointF a, QPointF b, const QRectF& r) {
    double enter = 0;
    double leave = 1;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double f = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, f);
        else
            leave = std::min(leave, f);
    }
    if (enter > leave)
        return std::nullopt;
    return std::pair{enter, leave};
}

// The first and the last point of the polyline inside the rectangle.
std::optional<std::pair<QPointF, QPointF>> VisibleEnds(const QPolygonF& line, const QRectF& r) {
    std::optional<QPointF> first;
    QPointF last;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1];
        const QPointF b = line[i];
        const auto clip = ClipFractions(a, b, r);
        if (!clip)
            continue;
        if (!first)
            first = a + (b - a) * clip->first;
        last = a + (b - a) * clip->second;
    }
    if (!first)
        return std::nullopt;
    return std::pair{*first, last};
}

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

// The labels of the background lines: one that would cover a label already drawn is
// left out, so that dense families stay readable at any size.
class LabelPlaces {
public:
    void Draw(QPainter& painter, QPointF at, const QString& text, const QColor& colour,
              Qt::Alignment alignment) {
        const QRectF place = TextRect(painter, at, text, alignment);
        for (const QRectF& taken : taken_)
            if (taken.intersects(place))
                return;
        taken_.push_back(place.adjusted(-2, 0, 2, 0));
        painter.setPen(colour);
        painter.drawText(place, Qt::AlignCenter, text);
    }
    // A mark's label: moved up or down by whole lines until it covers no other label.
    void DrawNear(QPainter& painter, QPointF at, const QString& text, const QColor& colour,
                  Qt::Alignment alignment) {
        const double line = QFontMetricsF(painter.font()).height();
        QRectF place = TextRect(painter, at, text, alignment);
        for (const double shift : {0.0, 1.0, -1.0, 2.0, -2.0, 3.0}) {
            place = TextRect(painter, at + QPointF(0, shift * line), text, alignment);
            if (std::none_of(taken_.begin(), taken_.end(),
                             [&](const QRectF& taken) { return taken.intersects(place); }))
                break;
        }
        taken_.push_back(place);
        painter.setPen(colour);
        painter.drawText(place, Qt::AlignCenter, text);
    }

private:
    std::vector<QRectF> taken_;
};

// The pixel row where the polyline crosses the column x.
std::optional<double> RowAtColumn(const QPolygonF& line, double x) {
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1];
        const QPointF b = line[i];
        if ((a.x() - x) * (b.x() - x) <= 0 && a.x() != b.x())
            return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
    }
    return std::nullopt;
}

void DrawLineLabel(QPainter& painter, LabelPlaces& places, const BackgroundLine& line,
                   const QPolygonF& pixels, const QRectF& frame) {
    if (line.label.empty() || line.family == BackgroundFamily::Isobar)
        return;
    const auto ends = VisibleEnds(pixels, frame);
    if (!ends)
        return;
    const QString text = QString::fromStdString(line.label);
    const QColor colour = LookOf(line.family, line.value).colour.darker(150);
    switch (line.family) {
    case BackgroundFamily::Isotherm:
        // Below the frame where the isotherm leaves it downward, else inside its entry.
        if (ends->first.y() >= frame.bottom() - 0.5)
            places.Draw(painter, {ends->first.x(), frame.bottom() + 2}, text, colour,
                        Qt::AlignHCenter | Qt::AlignTop);
        else if (ends->first.y() > frame.top() + 12) // entering at the left, not the top
            places.Draw(painter, ends->first + QPointF(3, -2), text, colour,
                        Qt::AlignLeft | Qt::AlignBottom);
        break;
    case BackgroundFamily::MixingRatio:
        places.Draw(painter, ends->first + QPointF(0, -3), text, colour,
                    Qt::AlignHCenter | Qt::AlignBottom);
        break;
    case BackgroundFamily::DryAdiabat:
    case BackgroundFamily::PseudoAdiabat: {
        const QPointF inward = ends->second.x() <= frame.left() + 1 ? QPointF(3, 0) : QPointF(0, 3);
        places.Draw(painter, ends->second + inward, text, colour, Qt::AlignLeft | Qt::AlignTop);
        break;
    }
    case BackgroundFamily::Isobar:
        break;
    }
}

void DrawPressureScale(QPainter& painter, const BackgroundLine& isobar, const QPolygonF& pixels,
                       const QRectF& frame, const std::optional<ProfileLookup>& heights) {
    if (isobar.label.empty())
        return;
    const std::optional<double> row = RowAtColumn(pixels, frame.left());
    if (!row || *row < frame.top() || *row > frame.bottom())
        return;
    const double pressureColumn = frame.left() - 46;
    DrawText(painter, {frame.left() - 4, *row}, QString::fromStdString(isobar.label),
             QColor(0x30, 0x30, 0x30), Qt::AlignRight | Qt::AlignVCenter);
    if (!heights)
        return;
    if (const std::optional<double> z = heights->Height(isobar.value))
        DrawText(painter, {pressureColumn - 2, *row}, QString::number(*z, 'f', 0),
                 QColor(0x20, 0x50, 0x90), Qt::AlignRight | Qt::AlignVCenter);
}

// The profile's polyline, broken where a level lacks the value.
std::vector<QPolygonF> Profile(const DiagramView& view, DiagramProjection projection,
                               const Sounding& sounding, bool dewPoint) {
    std::vector<QPolygonF> pieces;
    QPolygonF piece;
    for (const SoundingLevel& level : sounding.levels) {
        const std::optional<double> t = dewPoint ? level.td : std::optional(level.t);
        if (!t) { // a gap in the dew points breaks the line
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
    painter.setPen(Qt::NoPen);
    for (const BuoyancyArea& area : areas) {
        QPolygonF polygon;
        for (const PressureTemperature& vertex : area.outline)
            polygon << Pixel(view, projection, vertex.p, vertex.t);
        painter.setBrush(area.positive ? QColor(255, 0, 0, 70) : QColor(0, 80, 255, 70));
        painter.drawPolygon(Thinned(polygon));
    }
    painter.setBrush(Qt::NoBrush);
}

void DrawParcelPath(QPainter& painter, const DiagramView& view, DiagramProjection projection,
                    const ParcelResult& parcel) {
    QPolygonF path;
    for (const auto& [p, t] : parcel.path)
        path << Pixel(view, projection, p, t);
    painter.setPen(QPen(Qt::black, 1.4, Qt::DashLine));
    for (const QPolygonF& run : VisibleRuns(path, FrameOf(view)))
        painter.drawPolyline(run);
}

void DrawPointMark(QPainter& painter, LabelPlaces& labels, QPointF at, const QString& label,
                   const QColor& colour) {
    painter.setPen(QPen(colour, 1.5));
    painter.drawLine(at - QPointF(kMarkTick, 0), at + QPointF(kMarkTick, 0));
    labels.DrawNear(painter, at + QPointF(kMarkTick + 2, 0), label, colour,
                    Qt::AlignLeft | Qt::AlignVCenter);
}

// A level across the whole frame (a tropopause): its isobar, with the label at the right.
void DrawLevelLine(QPainter& painter, const DiagramView& view, DiagramProjection projection,
                   double p, const QString& label, const QColor& colour, const QRectF& frame) {
    const QPolygonF isobar = Polyline(view, IsobarLine(projection, p));
    painter.setPen(QPen(colour, 1.5, Qt::DashDotLine));
    painter.drawPolyline(isobar);
    if (const auto ends = VisibleEnds(isobar, frame)) {
        const QPointF right = ends->first.x() > ends->second.x() ? ends->first : ends->second;
        DrawText(painter, right + QPointF(-4, -1), label, colour, Qt::AlignRight | Qt::AlignBottom);
    }
}

QString Kilometres(double z) {
    return QString::number(z / 1000, 'f', 1) + QStringLiteral(" км");
}

void DrawMarks(QPainter& painter, const DiagramView& view, DiagramProjection projection,
               const Sounding& sounding, const SoundingAnalysis& analysis, const QRectF& frame) {
    const ParcelResult& parcel = analysis.surfaceBased;
    const QColor parcelColour(0x20, 0x20, 0x20);
    LabelPlaces labels;
    const std::pair<const std::optional<LevelPoint>*, const char*> parcelMarks[] = {
        {&parcel.lcl, "LCL"}, {&parcel.lfc, "LFC"}, {&parcel.el, "EL"}};
    for (const auto& [point, name] : parcelMarks)
        if (*point)
            DrawPointMark(painter, labels, Pixel(view, projection, (*point)->p, (*point)->t),
                          QString::fromLatin1(name), parcelColour);
    int number = 1;
    for (const LevelPoint& tropopause : analysis.tropopauses)
        DrawLevelLine(
            painter, view, projection, tropopause.p,
            QStringLiteral("Тропопауза %1: %2").arg(number++).arg(Kilometres(tropopause.z)),
            QColor(0x80, 0x00, 0x80), frame);
    const ProfileLookup lookup(sounding);
    const auto zeroMarks = [&](const std::vector<double>& heights, const QString& name,
                               const QColor& colour) {
        for (double z : heights)
            if (const std::optional<double> p = lookup.PressureAtHeight(z))
                DrawPointMark(painter, labels, Pixel(view, projection, *p, 0), name, colour);
    };
    zeroMarks(analysis.freezingLevels, QStringLiteral("0°C"), QColor(0x00, 0x60, 0xC0));
    zeroMarks(analysis.wetBulbZero, QStringLiteral("Tw 0°C"), QColor(0x00, 0x80, 0x80));
    for (const MaxWind& wind : analysis.maxWinds) {
        const std::optional<double> t = lookup.Temperature(wind.p);
        const QPointF at = Pixel(view, projection, wind.p, t.value_or(0));
        if (at.y() > frame.top() && at.y() < frame.bottom())
            DrawText(painter, {frame.right() - 4, at.y() + 1},
                     QStringLiteral("Vmax %1 м/с").arg(wind.speed, 0, 'f', 0),
                     QColor(0x00, 0x00, 0xA0), Qt::AlignRight | Qt::AlignTop);
    }
}

void DrawBarbs(QPainter& painter, const DiagramView& view, DiagramProjection projection,
               const Sounding& sounding, const QRectF& frame) {
    std::vector<double> rows;
    std::vector<const SoundingLevel*> winds;
    for (const SoundingLevel& level : sounding.levels) {
        if (!level.dir || !level.speed)
            continue;
        const double row = Pixel(view, projection, level.p, level.t).y();
        if (row < frame.top() || row > frame.bottom())
            continue;
        rows.push_back(row);
        winds.push_back(&level);
    }
    painter.setPen(QPen(QColor(0x10, 0x10, 0x60), 1.1));
    const double column = frame.right() + kRightMargin / 2;
    for (int i : BarbLevels(rows, kBarbSpacing)) {
        const SoundingLevel& level = *winds[static_cast<std::size_t>(i)];
        DrawBarb(painter, {column, rows[static_cast<std::size_t>(i)]}, *level.dir, *level.speed);
    }
}

// The part with the lowest isobar on the frame's bottom edge.
PlaneRect WithLowestIsobarAtBottom(DiagramProjection projection, PlaneRect part) {
    part.bottom = std::min(ToPlane(projection, {kLowestIsobar, -40}).y,
                           ToPlane(projection, {kLowestIsobar, 40}).y);
    return part;
}

// The view that shows the part in the frame, widened upward or sideways.
DiagramView ViewShowing(DiagramProjection projection, const PlaneRect& part, QRectF frame) {
    return DiagramView(part, {frame.left(), frame.top(), frame.width(), frame.height()},
                       ScalesOf(projection))
        .WithBottomAt(part.bottom);
}

} // namespace

double TopPressureOf(const DiagramContent& content) {
    double top = 1050;
    for (const Sounding* sounding : {content.primary, content.secondary})
        if (sounding && !sounding->levels.empty())
            top = std::min(top, sounding->levels.back().p);
    return top;
}

void DiagramPainter::SetContent(const DiagramContent& content) {
    content_ = content;
    defaultParts_.clear();
    buoyancy_.clear();
    const Sounding* sounding = content.primary;
    if (sounding && !sounding->levels.empty() && content.primaryAnalysis &&
        content.primaryAnalysis->surfaceBased.path.size() >= 2)
        buoyancy_ = BuoyancyAreas(*sounding,
                                  SurfaceParcel(*sounding, content.primaryAnalysis->surfaceBased));
}

QRectF DiagramPainter::PlotFrame(QRectF bounds) {
    return bounds.adjusted(kLeftMargin, kTopMargin, -kRightMargin, -kBottomMargin);
}

PlaneRect DiagramPainter::DefaultPart(DiagramProjection projection) const {
    const auto known = defaultParts_.find(projection);
    if (known != defaultParts_.end())
        return known->second;
    return defaultParts_[projection] = ComputeDefaultPart(projection);
}

std::vector<PressureTemperature> DiagramPainter::ShownStates(DiagramProjection projection) const {
    // The skewed diagrams are read in the troposphere: their first view ends at 100 hPa
    // (the wheel shows the rest); the emagram shows the whole flight.
    const double top = projection == DiagramProjection::Emagram ? 0 : kSkewedViewTop;
    std::vector<PressureTemperature> states;
    for (const Sounding* sounding : {content_.primary, content_.secondary}) {
        if (!sounding)
            continue;
        for (const SoundingLevel& level : sounding->levels) {
            if (level.p < top)
                break;
            states.push_back({level.p, level.t});
            if (level.td)
                states.push_back({level.p, *level.td});
        }
    }
    if (!states.empty()) { // 10 K warmer than the warmest level, for the parcel
        const auto warmest = std::max_element(states.begin(), states.end(),
                                              [](auto a, auto b) { return a.t < b.t; });
        states.push_back({warmest->p, warmest->t + 10});
    }
    return states;
}

PlaneRect DiagramPainter::ComputeDefaultPart(DiagramProjection projection) const {
    return WithLowestIsobarAtBottom(projection,
                                    DefaultVisiblePart(projection, ShownStates(projection)));
}

PlaneRect DiagramPainter::ReportPart(DiagramProjection projection) const {
    const PlaneRect standard = DefaultPart(projection);
    const std::vector<PressureTemperature> states = ShownStates(projection);
    // Flights that reach the standard part's top (100 hPa) are shown as the window shows them.
    if (states.empty() || TopPressureOf(content_) <= kSkewedViewTop)
        return standard;
    PlaneRect part = WithLowestIsobarAtBottom(projection, PartShowing(projection, states));
    part.top = std::min(part.top, standard.top);
    return part;
}

DiagramView DiagramPainter::DefaultView(DiagramProjection projection, QRectF frame) const {
    return ViewShowing(projection, DefaultPart(projection), frame);
}

DiagramView DiagramPainter::ReportView(DiagramProjection projection, QRectF frame) const {
    return ViewShowing(projection, ReportPart(projection), frame);
}

const std::vector<BackgroundLine>& DiagramPainter::Lines(DiagramProjection projection, double top) {
    const double backgroundTop = BackgroundTopPressure(top);
    CachedLines& cached = lines_[projection];
    if (cached.lines.empty() || cached.top != backgroundTop)
        cached = {backgroundTop, BackgroundLines(projection, backgroundTop)};
    return cached.lines;
}

void DiagramPainter::PaintBackground(QPainter& painter, DiagramProjection projection,
                                     const DiagramView& view) {
    const DiagramContent& content = content_;
    const QRectF frame = FrameOf(view);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(frame, Qt::white);
    std::optional<ProfileLookup> heights;
    if (content.primary && !content.primary->levels.empty())
        heights.emplace(*content.primary);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    LabelPlaces places;
    for (const BackgroundLine& line : Lines(projection, TopPressureOf(content))) {
        const QPolygonF pixels = Polyline(view, line.points);
        const LineLook look = LookOf(line.family, line.value);
        painter.setClipRect(frame);
        painter.setPen(QPen(look.colour, look.width, look.style));
        painter.drawPolyline(pixels);
        painter.setClipping(false);
        DrawLineLabel(painter, places, line, pixels, frame);
        if (line.family == BackgroundFamily::Isobar)
            DrawPressureScale(painter, line, pixels, frame, heights);
    }
    DrawText(painter, {frame.left() - 4, frame.top() - 2}, QStringLiteral("p, гПа"),
             QColor(0x30, 0x30, 0x30), Qt::AlignRight | Qt::AlignBottom);
    if (heights)
        DrawText(painter, {frame.left() - 48, frame.top() - 2}, QStringLiteral("H, гпм"),
                 QColor(0x20, 0x50, 0x90), Qt::AlignRight | Qt::AlignBottom);
    DrawText(painter, {frame.right() + kRightMargin / 2, frame.top() - 2}, QStringLiteral("м/с"),
             QColor(0x10, 0x10, 0x60), Qt::AlignHCenter | Qt::AlignBottom);
    QFont title = font;
    title.setPixelSize(12);
    title.setBold(true);
    painter.setFont(title);
    DrawText(painter, {frame.center().x(), frame.top() - 3},
             QString::fromUtf8(ProjectionTitle(projection).data()), QColor(0x30, 0x30, 0x30),
             Qt::AlignHCenter | Qt::AlignBottom);
    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    painter.drawRect(frame);
    painter.restore();
}

void DiagramPainter::PaintForeground(QPainter& painter, DiagramProjection projection,
                                     const DiagramView& view) const {
    const DiagramContent& content = content_;
    const QRectF frame = FrameOf(view);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setClipRect(frame);
    const bool primary = content.primary && !content.primary->levels.empty();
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
        DrawParcelPath(painter, view, projection, content.primaryAnalysis->surfaceBased);
        DrawMarks(painter, view, projection, *content.primary, *content.primaryAnalysis, frame);
    }
    painter.setClipping(false);
    if (primary)
        DrawBarbs(painter, view, projection, *content.primary, frame);
    painter.restore();
}

void DiagramPainter::Paint(QPainter& painter, DiagramProjection projection,
                           const DiagramView& view) {
    PaintBackground(painter, projection, view);
    PaintForeground(painter, projection, view);
}

} // namespace vkt
