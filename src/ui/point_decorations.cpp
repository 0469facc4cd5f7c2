#include "ui/point_decorations.h"

#include "ui/chart_style.h"

#include <cmath>
#include <unordered_map>

namespace vkt {

void LabelPlaces::Clear() {
    boxes_.clear();
    cells_.clear();
}

void LabelPlaces::Add(const QRect& box) {
    const int index = static_cast<int>(boxes_.size());
    boxes_.push_back(box);
    ForCells(box, [&](long long key) { cells_[key].push_back(index); });
}

bool LabelPlaces::Overlaps(const QRect& box, int except) const {
    bool overlaps = false;
    ForCells(box, [&](long long key) {
        const auto found = cells_.find(key);
        if (found == cells_.end())
            return;
        for (int index : found->second)
            if (index != except && boxes_[static_cast<std::size_t>(index)].intersects(box))
                overlaps = true;
    });
    return overlaps;
}

template <class Visit> void LabelPlaces::ForCells(const QRect& box, Visit&& visit) const {
    for (int cx = Cell(box.left()); cx <= Cell(box.right()); ++cx)
        for (int cy = Cell(box.top()); cy <= Cell(box.bottom()); ++cy)
            visit((static_cast<long long>(cx) << 32) ^ static_cast<unsigned>(cy));
}

int LabelPlaces::Cell(int pixel) const {
    return static_cast<int>(std::floor(pixel / static_cast<double>(cell_)));
}

PointDecorations::PointDecorations(QCustomPlot* plot, QCPAxis* keyAxis, QCPAxis* valueAxis,
                                   LabelPlaces& placed)
    : QCPLayerable(plot), keyAxis_(keyAxis), valueAxis_(valueAxis), placed_(placed) {}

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

// Every label of a point inside the plot whose text lies whole inside it, above and to
// the right of its point.
std::vector<PointDecorations::PlacedLabel>
PointDecorations::CandidateLabels(const QFontMetrics& metrics) const {
    const QRect area = clipRect();
    std::vector<PlacedLabel> candidates;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Decoration& point = points_[i];
        if (point.labelSize == 0)
            continue;
        const QPoint at(static_cast<int>(keyAxis_->coordToPixel(point.x)),
                        static_cast<int>(valueAxis_->coordToPixel(point.y)));
        if (!area.contains(at))
            continue;
        QRect box = metrics.boundingRect(labels_.mid(point.labelStart, point.labelSize));
        box.moveBottomLeft(at + QPoint(3, -2));
        if (area.contains(box))
            candidates.push_back({i, box});
    }
    return candidates;
}

void PointDecorations::draw(QCPPainter* painter) {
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
    const QFontMetrics metrics(painter->font());
    const std::vector<PlacedLabel> candidates = CandidateLabels(metrics);
    LabelPlaces flags(metrics.height()); // every flag's label, drawn or not
    if (look_.labelsOnlyWhereClear)
        for (const PlacedLabel& label : candidates)
            flags.Add(label.box);
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        const PlacedLabel& label = candidates[c];
        if (placed_.Overlaps(label.box) ||
            (look_.labelsOnlyWhereClear && flags.Overlaps(label.box, static_cast<int>(c))))
            continue;
        placed_.Add(label.box);
        const Decoration& point = points_[label.point];
        painter->setPen(ToQColor(point.colour));
        painter->drawText(label.box, Qt::AlignLeft | Qt::AlignBottom,
                          labels_.mid(point.labelStart, point.labelSize));
        drawn_.push_back(label.box);
    }
}

} // namespace vkt
