#include "ui/diagram/hodograph_view.h"

#include "analysis/column.h"
#include "diagram/hodograph.h"
#include "ui/charts/chart_image_export.h"

#include <QDialog>
#include <QPainter>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>

namespace vkt {
namespace {

constexpr double kRingStep = 10; // m/s
constexpr double kMargin = 16;

struct HodographScale {
    QPointF centre;
    double pixelsPerMetre = 1;
    QPointF At(double u, double v) const {
        return centre + QPointF(u * pixelsPerMetre, -v * pixelsPerMetre);
    }
};

double RadiusOf(const Sounding* primary, const Sounding* secondary) {
    std::vector<HodographPoint> all;
    for (const Sounding* sounding : {primary, secondary})
        if (sounding) {
            const auto points = HodographPoints(*sounding);
            all.insert(all.end(), points.begin(), points.end());
        }
    return HodographRadius(all);
}

HodographScale ScaleIn(QRectF bounds, double radius) {
    const QRectF plot = bounds.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    return {plot.center(), std::min(plot.width(), plot.height()) / 2 / radius};
}

QColor ColourOf(int band) {
    return QColor::fromRgb(HeightBandColour(band));
}

void DrawRings(QPainter& painter, const HodographScale& scale, double radius) {
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    for (double ring = kRingStep; ring <= radius + 1e-9; ring += kRingStep) {
        const double r = ring * scale.pixelsPerMetre;
        painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 0.8));
        painter.drawEllipse(scale.centre, r, r);
        painter.setPen(QColor(0x70, 0x70, 0x70));
        painter.drawText(scale.centre + QPointF(r * 0.71 + 2, -r * 0.71 - 2),
                         QString::number(ring, 'f', 0));
    }
    const double r = radius * scale.pixelsPerMetre;
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.8));
    painter.drawLine(scale.centre - QPointF(r, 0), scale.centre + QPointF(r, 0));
    painter.drawLine(scale.centre - QPointF(0, r), scale.centre + QPointF(0, r));
    painter.drawText(scale.centre + QPointF(r - 8, -3), QStringLiteral("u"));
    painter.drawText(scale.centre + QPointF(3, -r + 9), QStringLiteral("v"));
}

// The trace, and a dot with the height (km) where it enters each band above the first.
void DrawTrace(QPainter& painter, const HodographScale& scale, const Sounding& sounding,
               Qt::PenStyle style, double width) {
    const auto points = HodographPoints(sounding);
    for (std::size_t i = 1; i < points.size(); ++i) {
        painter.setPen(QPen(ColourOf(points[i].band), width, style, Qt::RoundCap));
        painter.drawLine(scale.At(points[i - 1].u, points[i - 1].v),
                         scale.At(points[i].u, points[i].v));
    }
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].band == points[i - 1].band)
            continue;
        const QPointF at = scale.At(points[i].u, points[i].v);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColourOf(points[i].band));
        painter.drawEllipse(at, 2.5, 2.5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QColor(0x30, 0x30, 0x30));
        painter.drawText(at + QPointF(4, -3), QString::number(points[i].band * 3));
    }
}

void DrawLegend(QPainter& painter, QRectF bounds) {
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    double y = bounds.top() + 4;
    for (int band = 0; band < HeightBandCount; ++band) {
        painter.setPen(QPen(ColourOf(band), 2));
        painter.drawLine(QPointF(bounds.left() + 4, y + 5), QPointF(bounds.left() + 16, y + 5));
        painter.setPen(QColor(0x30, 0x30, 0x30));
        const std::string_view label = HeightBandLabel(band);
        painter.drawText(QPointF(bounds.left() + 19, y + 9),
                         QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
        y += 11;
    }
}

} // namespace

HodographView::HodographView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Hodograph"));
    setMinimumSize(160, 160);
    setToolTip(QStringLiteral("Годограф ветра (двойной щелчок - увеличить)"));
}

void HodographView::SetSoundings(const Sounding* primary, const Sounding* secondary) {
    primary_ = primary;
    secondary_ = secondary;
    update();
}

void HodographView::Render(QPainter& painter, QRectF bounds) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(bounds, Qt::white);
    const double radius = RadiusOf(primary_, secondary_);
    const HodographScale scale = ScaleIn(bounds, radius);
    DrawRings(painter, scale, radius);
    if (secondary_)
        DrawTrace(painter, scale, *secondary_, Qt::DashLine, 1.4);
    if (primary_)
        DrawTrace(painter, scale, *primary_, Qt::SolidLine, 2);
    DrawLegend(painter, bounds);
    painter.setPen(QColor(0x30, 0x30, 0x30));
    painter.drawText(bounds.adjusted(0, 0, -4, -2), Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("м/с"));
    painter.restore();
}

SaveOutcome HodographView::SaveImage(const std::filesystem::path& file, int width,
                                     int height) const {
    return SaveChartPicture(
        [this](QCPPainter& painter, QSize size) { Render(painter, QRectF(QPointF(), size)); }, file,
        QSize(width, height), QStringLiteral("Годограф ветра"));
}

QPointF HodographView::PixelOfLevel(int level, QRectF bounds) const {
    if (!primary_ || level < 0 || level >= static_cast<int>(primary_->levels.size()))
        return {};
    const SoundingLevel& at = primary_->levels[static_cast<std::size_t>(level)];
    const std::optional<double> u = WindUOf(at);
    const std::optional<double> v = WindVOf(at);
    if (!u || !v)
        return {};
    const HodographScale scale = ScaleIn(bounds, RadiusOf(primary_, secondary_));
    return scale.At(*u, *v);
}

void HodographView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Render(painter, QRectF(rect()));
}

void HodographView::mouseDoubleClickEvent(QMouseEvent*) {
    emit EnlargeRequested();
}

HodographView* ShowEnlargedHodograph(QWidget* parent, const HodographView& hodograph) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("HodographWindow"));
    dialog->setWindowTitle(QStringLiteral("Годограф ветра"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* big = new HodographView(dialog);
    big->SetSoundings(hodograph.Primary(), hodograph.Secondary());
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(big);
    dialog->resize(620, 620);
    dialog->show();
    return big;
}

} // namespace vkt
