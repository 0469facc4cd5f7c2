#include "ui/point_decorations.h"

#include "ui/chart_style.h"

#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace vkt {

namespace {
constexpr int kLabelGap = 2; // pixels on either side of a label
} // namespace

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
// The pixel cells of the series' own points: a label over them would hide the track.
class PointDecorations::PointCells {
public:
    explicit PointCells(const PointDecorations& series) {
        for (const Decoration& point : series.points_)
            cells_.insert(Key(QPoint(static_cast<int>(series.keyAxis_->coordToPixel(point.x)),
                                     static_cast<int>(series.valueAxis_->coordToPixel(point.y)))));
    }
    bool Covers(const QRect& box) const {
        for (int cx = box.left() / kCell; cx <= box.right() / kCell; ++cx)
            for (int cy = box.top() / kCell; cy <= box.bottom() / kCell; ++cy)
                if (cells_.count((static_cast<long long>(cx) << 32) ^ static_cast<unsigned>(cy)))
                    return true;
        return false;
    }

private:
    static constexpr int kCell = 3; // pixels
    static long long Key(QPoint at) {
        return (static_cast<long long>(at.x() / kCell) << 32) ^
               static_cast<unsigned>(at.y() / kCell);
    }
    std::unordered_set<long long> cells_;
};

// Every label of a point inside the plot whose text lies whole inside it: above and to
// the right of its point, or, where that covers the series' own points (a label on the
// track), in the first other corner of the point that does not. Flags keep the first
// place.
std::vector<PointDecorations::PlacedLabel>
PointDecorations::CandidateLabels(const QFontMetrics& metrics) const {
    const QRect area = clipRect();
    const std::optional<PointCells> track =
        look_.labelsOnlyWhereClear ? std::nullopt : std::optional<PointCells>(*this);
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
        QRect places[] = {text, text, text, text};
        places[0].moveBottomLeft(at + QPoint(3, -2));
        places[1].moveTopRight(at + QPoint(-3, 2));
        places[2].moveBottomRight(at + QPoint(-3, -2));
        places[3].moveTopLeft(at + QPoint(3, 2));
        for (int place = 0; place < (track ? 4 : 1); ++place) {
            const QRect& box = places[place];
            if (!area.contains(box) || (track && track->Covers(box)))
                continue;
            candidates.push_back({i, box});
            break;
        }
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
    const QFontMetrics metrics = painter->fontMetrics(); // of the device drawn on (a PDF page too)
    const std::vector<PlacedLabel> candidates = CandidateLabels(metrics);
    LabelPlaces flags(metrics.height()); // every flag's label, drawn or not
    if (look_.labelsOnlyWhereClear)
        for (const PlacedLabel& label : candidates)
            flags.Add(label.box);
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        const PlacedLabel& label = candidates[c];
        // Placed with a little room around, so that neighbouring labels read apart.
        const QRect room = label.box.adjusted(-kLabelGap, 0, kLabelGap, 0);
        if (placed_.Overlaps(room) ||
            (look_.labelsOnlyWhereClear && flags.Overlaps(label.box, static_cast<int>(c))))
            continue;
        placed_.Add(room);
        const Decoration& point = points_[label.point];
        painter->setPen(ToQColor(point.colour));
        painter->drawText(label.box, Qt::AlignLeft | Qt::AlignBottom,
                          labels_.mid(point.labelStart, point.labelSize));
        drawn_.push_back(label.box);
    }
}

} // namespace vkt
