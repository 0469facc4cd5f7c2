#include "ui/point_decorations.h"

#include "ui/chart_style.h"

#include <unordered_set>

namespace vkt {

// Cells of the chart already covered by a label, one label height square.
class PointDecorations::LabelPlaces {
public:
    explicit LabelPlaces(int cell) : cell_(std::max(1, cell)) {}

    // Whether the cell of a point is covered already (a label there cannot be placed).
    bool Covered(const QPoint& point) const {
        return taken_.count(Key(point.x() / cell_, point.y() / cell_)) != 0;
    }

    // Takes the rectangle when none of its cells is covered yet.
    bool Take(const QRect& rect) {
        const int left = rect.left() / cell_, right = rect.right() / cell_;
        const int top = rect.top() / cell_, bottom = rect.bottom() / cell_;
        for (int cx = left; cx <= right; ++cx)
            for (int cy = top; cy <= bottom; ++cy)
                if (taken_.count(Key(cx, cy)))
                    return false;
        for (int cx = left; cx <= right; ++cx)
            for (int cy = top; cy <= bottom; ++cy)
                taken_.insert(Key(cx, cy));
        return true;
    }

private:
    static long long Key(int cx, int cy) {
        return (static_cast<long long>(cx) << 32) ^ static_cast<unsigned>(cy);
    }
    int cell_;
    std::unordered_set<long long> taken_;
};

PointDecorations::PointDecorations(QCustomPlot* plot, QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPLayerable(plot), keyAxis_(keyAxis), valueAxis_(valueAxis) {}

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

void PointDecorations::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    painter->setAntialiasing(false);
}

QRect PointDecorations::clipRect() const {
    return keyAxis_->axisRect()->rect();
}

void PointDecorations::draw(QCPPainter* painter) {
    labelsDrawn_ = 0;
    if (points_.empty())
        return;
    const QRect area = clipRect();
    const QFontMetrics metrics(painter->font());
    LabelPlaces places(metrics.height());
    const bool markers = DrawsMarkers(look_);
    for (const Decoration& point : points_) {
        const double px = keyAxis_->coordToPixel(point.x);
        const double py = valueAxis_->coordToPixel(point.y);
        if (!area.contains(QPoint(static_cast<int>(px), static_cast<int>(py))))
            continue;
        if (point.ownColour && markers) {
            const QCPScatterStyle style = MarkerStyle(look_, point.colour);
            style.applyTo(painter, QPen(ToQColor(point.colour)));
            style.drawShape(painter, px, py);
        }
        const QPoint corner(static_cast<int>(px) + 3, static_cast<int>(py) - 2);
        if (point.labelSize == 0 || places.Covered(corner))
            continue;
        const QString label = labels_.mid(point.labelStart, point.labelSize);
        QRect box = metrics.boundingRect(label);
        box.moveBottomLeft(corner);
        if (!places.Take(box))
            continue;
        painter->setPen(ToQColor(point.colour));
        painter->drawText(box, Qt::AlignLeft | Qt::AlignBottom, label);
        ++labelsDrawn_;
    }
}

} // namespace vkt
