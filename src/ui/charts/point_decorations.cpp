/*
 * Keeps the labelled or own-coloured points of a series and draws their markers and labels without
 * letting labels collide. Update copies those points and pools their texts; draw converts them to
 * pixels, gathers candidate boxes and accepts them one by one against the shared LabelPlaces. Each
 * PointDecorations registers itself there for its lifetime, so a label of one series can keep off
 * the points of another. LabelPlaces must be cleared before each drawing, since both its boxes and
 * its point cells hold pixels of the current layout.
 */
#include "ui/charts/point_decorations.h"

#include "ui/charts/chart_style.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace vkt {

namespace {
constexpr int kLabelGap = 2; // pixels on either side of a label
} // namespace

constexpr int kPointCell = 3; // pixels of the cells of the decorated points

void LabelPlaces::Clear() {
    boxes_.clear();
    cells_.clear();
    points_.clear();
    pointsTaken_ = false;
}

void LabelPlaces::Add(const QRect& box) {
    const int index = static_cast<int>(boxes_.size());
    boxes_.push_back(box);
    // The index is entered in each cell the box touches, so Overlaps tests only boxes sharing a
    // cell with the one asked about.
    ForCells(box, cell_, [&](long long key) { cells_[key].push_back(index); });
}

bool LabelPlaces::Overlaps(const QRect& box, int except) const {
    bool overlaps = false;
    ForCells(box, cell_, [&](long long key) {
        const auto found = cells_.find(key);
        if (found == cells_.end())
            return;
        for (int index : found->second)
            if (index != except && boxes_[static_cast<std::size_t>(index)].intersects(box))
                overlaps = true;
    });
    return overlaps;
}

void LabelPlaces::AddSeries(const PointDecorations* series) {
    series_.push_back(series);
}

// Called from the destructor of PointDecorations, so that CoversPoints never follows a pointer to
// a destroyed series. The LabelPlaces must therefore outlive the series registered in it.
void LabelPlaces::RemoveSeries(const PointDecorations* series) {
    series_.erase(std::remove(series_.begin(), series_.end(), series), series_.end());
}

bool LabelPlaces::CoversPoints(const QRect& box) {
    if (!pointsTaken_) { // the axes are laid out for this drawing by now
        pointsTaken_ = true;
        for (const PointDecorations* series : series_)
            for (const QPoint& at : series->Pixels())
                ForCells(QRect(at, at), kPointCell, [&](long long key) { points_.insert(key); });
    }
    bool covers = false;
    // The test is by cell, not by exact pixel: with cells of 3, a box ending at pixel 9 also
    // counts a point at pixel 11, as both fall in cell 3.
    ForCells(box, kPointCell, [&](long long key) { covers = covers || points_.count(key) != 0; });
    return covers;
}

template <class Visit> void LabelPlaces::ForCells(const QRect& box, int cell, Visit&& visit) const {
    const auto index = [cell](int pixel) {
        // Rounding down, unlike integer division, keeps negative pixels apart from positive ones:
        // with a cell of 16, pixel -1 goes to cell -1, not 0.
        return static_cast<int>(std::floor(pixel / static_cast<double>(cell)));
    };
    for (int cx = index(box.left()); cx <= index(box.right()); ++cx)
        for (int cy = index(box.top()); cy <= index(box.bottom()); ++cy)
            visit(Key(cx, cy));
}

long long LabelPlaces::Key(int cx, int cy) {
    // The cast to unsigned stops a negative cy from spreading its sign bits over the half that
    // holds cx.
    return (static_cast<long long>(cx) << 32) ^ static_cast<unsigned>(cy);
}

PointDecorations::PointDecorations(QCustomPlot* plot, QCPAxis* keyAxis, QCPAxis* valueAxis,
                                   LabelPlaces& placed)
    : QCPLayerable(plot), keyAxis_(keyAxis), valueAxis_(valueAxis), placed_(placed) {
    placed_.AddSeries(this);
}

PointDecorations::~PointDecorations() {
    placed_.RemoveSeries(this);
}

// The key axis gives x and the value axis y, so the key axis has to be the horizontal one.
// CandidateLabels truncates to whole pixels in the same way.
std::vector<QPoint> PointDecorations::Pixels() const {
    std::vector<QPoint> pixels;
    pixels.reserve(points_.size());
    for (const Decoration& point : points_)
        pixels.emplace_back(static_cast<int>(keyAxis_->coordToPixel(point.x)),
                            static_cast<int>(valueAxis_->coordToPixel(point.y)));
    return pixels;
}

// Rebuilds the points from nothing. Null points and those with neither label nor own colour are
// left out, so an index into points_ is not an index into the series.
void PointDecorations::Update(const ChartSeries& series) {
    look_ = series.Look();
    points_.clear();
    labels_.clear();
    if (!series.HasLabels() && !series.HasPointColours()) {
        points_.shrink_to_fit();
        labels_.squeeze();
        return;
    }
    for (int i = 0; i < series.Count(); ++i) {
        if (series.IsNull(i))
            continue;
        const std::string_view label = series.Label(i);
        const std::optional<Colour> own = series.PointColour(i);
        if (label.empty() && !own)
            continue;
        // Start and size count QString characters after the conversion from UTF-8, not bytes.
        // Labels "?!" and "12" are stored as 0, 2 and 2, 2; a point with only a colour gets size
        // 0, which later marks it as unlabelled.
        const auto start = static_cast<std::uint32_t>(labels_.size());
        labels_ += QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
        points_.push_back({series.XValue(i), series.YValue(i), start,
                           static_cast<std::uint32_t>(labels_.size()) - start,
                           own.value_or(look_.colour), own.has_value()});
    }
}

QString PointDecorations::Label(int index) const {
    const Decoration& point = points_[static_cast<std::size_t>(index)];
    return labels_.mid(point.labelStart, point.labelSize);
}

int PointDecorations::LabelledAt(QPointF position, double tolerance) const {
    int nearest = -1;
    double best = tolerance;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (points_[i].labelSize == 0)
            continue;
        const double distance = std::hypot(keyAxis_->coordToPixel(points_[i].x) - position.x(),
                                           valueAxis_->coordToPixel(points_[i].y) - position.y());
        // Starting from the tolerance, the bound shrinks with each hit. A point exactly at the
        // tolerance counts, and of equally near points the later one wins, which is the one drawn
        // on top.
        if (distance <= best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void PointDecorations::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    painter->setAntialiasing(false);
}

QRect PointDecorations::clipRect() const {
    return keyAxis_->axisRect()->rect();
}

// Every label of a point inside the plot whose text lies whole inside it: above and to
// the right of its point, or, where that covers the decorated points of the chart (a
// label on a track), in the first other corner of the point that does not. Flags keep
// the first place.
std::vector<PointDecorations::PlacedLabel>
PointDecorations::CandidateLabels(const QFontMetrics& metrics) {
    const QRect area = clipRect();
    const bool offTracks = !look_.labelsOnlyWhereClear;
    std::vector<PlacedLabel> candidates;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Decoration& point = points_[i];
        if (point.labelSize == 0)
            continue;
        const QPoint at(static_cast<int>(keyAxis_->coordToPixel(point.x)),
                        static_cast<int>(valueAxis_->coordToPixel(point.y)));
        if (!area.contains(at))
            continue;
        const QRect text = metrics.boundingRect(labels_.mid(point.labelStart, point.labelSize));
        // The order of the places is the order of preference: upper right, lower left, upper left,
        // lower right. A point with no acceptable place gets no candidate at all.
        QRect places[] = {text, text, text, text};
        places[0].moveBottomLeft(at + QPoint(3, -2));
        places[1].moveTopRight(at + QPoint(-3, 2));
        places[2].moveBottomRight(at + QPoint(-3, -2));
        places[3].moveTopLeft(at + QPoint(3, 2));
        for (int place = 0; place < (offTracks ? 4 : 1); ++place) {
            const QRect& box = places[place];
            if (!area.contains(box) || (offTracks && placed_.CoversPoints(box)))
                continue;
            candidates.push_back({i, box});
            break;
        }
    }
    return candidates;
}

void PointDecorations::draw(QCPPainter* painter) {
    // Cleared before the early return, so that a series left without points reports no labels from
    // an earlier drawing.
    drawn_.clear();
    if (points_.empty())
        return;
    const QRect area = clipRect();
    if (DrawsMarkers(look_)) {
        for (const Decoration& point : points_) {
            const double px = keyAxis_->coordToPixel(point.x);
            const double py = valueAxis_->coordToPixel(point.y);
            if (!point.ownColour ||
                !area.contains(QPoint(static_cast<int>(px), static_cast<int>(py))))
                continue;
            const QCPScatterStyle style = MarkerStyle(look_, point.colour);
            style.applyTo(painter, QPen(ToQColor(point.colour)));
            style.drawShape(painter, px, py);
        }
    }
    const QFontMetrics metrics = painter->fontMetrics(); // of the device drawn on (a PDF page too)
    const std::vector<PlacedLabel> candidates = CandidateLabels(metrics);
    // Filled in full before the loop below, so that two colliding flags both go unlabelled instead
    // of the first one winning. The boxes are added in candidate order, which is why c can serve
    // as the index to except.
    LabelPlaces flags(metrics.height()); // every flag's label, drawn or not
    if (look_.labelsOnlyWhereClear)
        for (const PlacedLabel& label : candidates)
            flags.Add(label.box);
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        const PlacedLabel& label = candidates[c];
        // Placed with a little room around, so that neighbouring labels read apart.
        const QRect room = label.box.adjusted(-kLabelGap, 0, kLabelGap, 0);
        // Both boxes carry the gap, so labels side by side keep at least 4 free pixels: after a
        // box ending at pixel 119, the next may start at 124.
        if (placed_.Overlaps(room) ||
            (look_.labelsOnlyWhereClear && flags.Overlaps(label.box, static_cast<int>(c))))
            continue;
        // Only labels really drawn take up room; a rejected one does not block those after it, in
        // this series or the next.
        placed_.Add(room);
        const Decoration& point = points_[label.point];
        painter->setPen(ToQColor(point.colour));
        painter->drawText(label.box, Qt::AlignLeft | Qt::AlignBottom,
                          labels_.mid(point.labelStart, point.labelSize));
        drawn_.push_back(label.box);
    }
}

} // namespace vkt
