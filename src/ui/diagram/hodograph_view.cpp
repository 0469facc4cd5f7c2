/*
 * Draws a wind hodograph as vector graphics into a rectangle of a paint device: speed rings, one
 * trace per flight coloured by height band, a legend and labels that give way to one another.
 * Render derives one radius from both flights, turns it into a scale for the rectangle and passes
 * both on to the drawing helpers. The text and level queries rebuild the same radius and scale, so
 * their positions agree with a picture in the same bounds. The view keeps only pointers to the
 * soundings and recomputes everything else at each call.
 */
#include "ui/diagram/hodograph_view.h"

#include "analysis/column.h"
#include "diagram/hodograph.h"
#include "diagram/label_placer.h"
#include "ui/charts/chart_image_export.h"

#include <QDialog>
#include <QPainter>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <optional>

namespace vkt {
namespace {

// Used for the rings and again for their labels, so that each number lands on a drawn ring.
constexpr double kRingStep = 10; // m/s
// Pixels kept free around the outer circle; the compass letters sit in the middle of this strip.
constexpr double kMargin = 16;

// Maps wind components to pixels; pixelsPerMetre counts pixels per m/s. Screen y grows downward,
// so v is negated to put north at the top: with the centre at (100, 100) and 4 pixels per m/s, u =
// 5 and v = 10 land at (120, 60).
struct HodographScale {
    QPointF centre;
    double pixelsPerMetre = 1;
    QPointF At(double u, double v) const {
        return centre + QPointF(u * pixelsPerMetre, -v * pixelsPerMetre);
    }
};

// Pools the points of both flights so that they share one scale and can be compared directly. Null
// soundings are skipped; with neither set, HodographRadius gets an empty list.
double RadiusOf(const Sounding* primary, const Sounding* secondary) {
    std::vector<HodographPoint> all;
    for (const Sounding* sounding : {primary, secondary})
        if (sounding) {
            const auto points = HodographPoints(*sounding);
            all.insert(all.end(), points.begin(), points.end());
        }
    return HodographRadius(all);
}

// The shorter side decides, so the full circle fits. Bounds of 160 by 160 leave a plot of 128, and
// a radius of 20 m/s then gives 128 / 2 / 20 = 3.2 pixels per m/s. The radius is a divisor and
// must not be zero.
HodographScale ScaleIn(QRectF bounds, double radius) {
    const QRectF plot = bounds.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    return {plot.center(), std::min(plot.width(), plot.height()) / 2 / radius};
}

QColor ColourOf(int band) {
    return QColor::fromRgb(HeightBandColour(band));
}

// A text of the hodograph in its place.
struct HodographText {
    QString text;
    QRectF box;
    QColor colour;
    int pixelSize = 9;
};

// Measuring and drawing both take their font from here, so a text fits the box that was reserved
// for it.
QFont FontOfSize(const QFont& base, int pixelSize) {
    QFont font = base;
    font.setPixelSize(pixelSize);
    return font;
}

// Every text of the hodograph, placed by the diagram's label placer: the legend and the
// compass points first, then the heights where the traces enter each band, then the
// rings' speeds, each left out where it would cover another.
class HodographTexts {
public:
    HodographTexts(QRectF bounds, const QFont& font, QPaintDevice* device)
        : font_(font), device_(device),
          placer_({bounds.left(), bounds.top(), bounds.width(), bounds.height()},
                  {bounds.left(), bounds.top(), bounds.width(), bounds.height()}) {}

    void Obstacle(QRectF box) {
        placer_.AddObstacle({box.left(), box.top(), box.width(), box.height()});
    }

    // The position is fixed: if the placer refuses the box, the text is dropped, not moved.
    void Centred(const QString& text, QPointF at, const QColor& colour, int pixelSize) {
        const PixelRect box = BoxAt({at.x(), at.y()}, Measure(text, pixelSize), 0.5, 0.5);
        Keep(text, placer_.Take(box) ? std::optional(box) : std::nullopt, colour, pixelSize);
    }

    // Here the placer picks the box near the point; an empty result drops the text in Keep.
    void Beside(const QString& text, QPointF at, const QColor& colour, int pixelSize) {
        Keep(text, placer_.TakeBeside({at.x(), at.y()}, Measure(text, pixelSize), 3), colour,
             pixelSize);
    }

    const std::vector<HodographText>& Texts() const { return texts_; }

private:
    PixelSize Measure(const QString& text, int pixelSize) const {
        const QFont font = FontOfSize(font_, pixelSize);
        // Font metrics can differ between devices, so the target device is measured when there is
        // one; null falls back to the default metrics.
        const QFontMetricsF metrics = device_ ? QFontMetricsF(font, device_) : QFontMetricsF(font);
        return {metrics.horizontalAdvance(text) + 2, metrics.height()};
    }
    void Keep(const QString& text, std::optional<PixelRect> box, const QColor& colour,
              int pixelSize) {
        if (box)
            texts_.push_back(
                {text, {box->left, box->top, box->width, box->height}, colour, pixelSize});
    }

    QFont font_;
    QPaintDevice* device_;
    LabelPlacer placer_;
    std::vector<HodographText> texts_;
};

// Shared by DrawLegend and the obstacle that keeps labels off it. The height is 11 pixels per band
// plus 2 above and 2 below, so it has to change together with the row step in DrawLegend.
QRectF LegendBox(QRectF bounds) {
    return {bounds.left() + 2, bounds.top() + 2, 64, 4.0 + 11 * HeightBandCount};
}

void DrawRings(QPainter& painter, const HodographScale& scale, double radius) {
    // The small tolerance keeps the outermost ring when rounding leaves the radius a hair below a
    // multiple of ten. A radius of 35 gives rings at 10, 20 and 30, while the axes below run the
    // full 35.
    for (double ring = kRingStep; ring <= radius + 1e-9; ring += kRingStep) {
        const double r = ring * scale.pixelsPerMetre;
        painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 0.8));
        painter.drawEllipse(scale.centre, r, r);
    }
    const double r = radius * scale.pixelsPerMetre;
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.8));
    painter.drawLine(scale.centre - QPointF(r, 0), scale.centre + QPointF(r, 0));
    painter.drawLine(scale.centre - QPointF(0, r), scale.centre + QPointF(0, r));
}

// Where the trace enters each band above the first, and that band.
std::vector<std::pair<QPointF, int>> BandEntries(const HodographScale& scale,
                                                 const Sounding& sounding) {
    const auto points = HodographPoints(sounding);
    std::vector<std::pair<QPointF, int>> entries;
    // The entry is the first point inside the new band, not an interpolated crossing. Bands 0, 0,
    // 2 give one entry, for band 2. Starting at 1 makes empty and single-point traces yield
    // nothing.
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].band != points[i - 1].band)
            entries.emplace_back(scale.At(points[i].u, points[i].v), points[i].band);
    return entries;
}

// The trace, and a dot where it enters each band above the first.
void DrawTrace(QPainter& painter, const HodographScale& scale, const Sounding& sounding,
               Qt::PenStyle style, double width) {
    const auto points = HodographPoints(sounding);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A segment takes the band of its later end, so its colour changes right after the last
        // point of the old band.
        painter.setPen(QPen(ColourOf(points[i].band), width, style, Qt::RoundCap));
        painter.drawLine(scale.At(points[i - 1].u, points[i - 1].v),
                         scale.At(points[i].u, points[i].v));
    }
    // Without this the dots would be outlined with the pen of the last segment.
    painter.setPen(Qt::NoPen);
    for (const auto& [dot, band] : BandEntries(scale, sounding)) {
        painter.setBrush(ColourOf(band));
        painter.drawEllipse(dot, 2.5, 2.5);
    }
    painter.setBrush(Qt::NoBrush);
}

void PlaceBandHeights(HodographTexts& texts, const HodographScale& scale,
                      const Sounding& sounding) {
    // The label is the lower edge of the band in kilometres, at 3 km per band: entering band 2
    // writes "6".
    for (const auto& [dot, band] : BandEntries(scale, sounding))
        texts.Beside(QString::number(band * 3), dot, QColor(0x30, 0x30, 0x30), 9);
}

std::vector<HodographText> LaidOutTexts(QRectF bounds, const QFont& font, QPaintDevice* device,
                                        const HodographScale& scale, double radius,
                                        const Sounding* primary, const Sounding* secondary) {
    HodographTexts texts(bounds, font, device);
    // Places go to whoever asks first, so the legend is reserved before any text and the ring
    // speeds, the most expendable, come last.
    texts.Obstacle(LegendBox(bounds));
    const QColor axis(0x50, 0x50, 0x50);
    const double r = radius * scale.pixelsPerMetre;
    // With bounds of 160 and a radius of 64 pixels, the north letter is centred 72 above the
    // middle, 8 pixels inside the top edge.
    const double out = kMargin / 2;
    texts.Centred(QStringLiteral("С"), scale.centre + QPointF(0, -r - out), axis, 11);
    texts.Centred(QStringLiteral("Ю"), scale.centre + QPointF(0, r + out), axis, 11);
    texts.Centred(QStringLiteral("В"), scale.centre + QPointF(r + out, 0), axis, 11);
    texts.Centred(QStringLiteral("З"), scale.centre + QPointF(-r - out, 0), axis, 11);
    texts.Centred(QStringLiteral("м/с"), bounds.bottomRight() + QPointF(-12, -8), axis, 9);
    if (primary)
        PlaceBandHeights(texts, scale, *primary);
    if (secondary)
        PlaceBandHeights(texts, scale, *secondary);
    for (double ring = kRingStep; ring <= radius + 1e-9; ring += kRingStep) {
        // 0.71 approximates the cosine of 45 degrees, which puts the number on its ring along the
        // north-east diagonal, away from the axes. A ring 32 pixels wide in radius is labelled
        // about 22.7 right and 22.7 up.
        const double at = ring * scale.pixelsPerMetre * 0.71;
        texts.Beside(QString::number(ring, 'f', 0), scale.centre + QPointF(at, -at),
                     QColor(0x70, 0x70, 0x70), 9);
    }
    return texts.Texts();
}

void DrawTexts(QPainter& painter, const std::vector<HodographText>& texts) {
    const QFont base = painter.font();
    for (const HodographText& text : texts) {
        painter.setFont(FontOfSize(base, text.pixelSize));
        painter.setPen(text.colour);
        painter.drawText(text.box, Qt::AlignCenter, text.text);
    }
    painter.setFont(base);
}

// Leaves its font and pen set on the painter; the save and restore in Render undo that.
void DrawLegend(QPainter& painter, QRectF bounds) {
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    const QRectF box = LegendBox(bounds);
    double y = box.top() + 2;
    for (int band = 0; band < HeightBandCount; ++band) {
        painter.setPen(QPen(ColourOf(band), 2));
        painter.drawLine(QPointF(box.left() + 2, y + 5), QPointF(box.left() + 14, y + 5));
        painter.setPen(QColor(0x30, 0x30, 0x30));
        const std::string_view label = HeightBandLabel(band);
        // This overload takes the left end of the baseline, hence y + 9 within an 11-pixel row.
        // The length is passed because a string_view need not end in a null character.
        painter.drawText(QPointF(box.left() + 17, y + 9),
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

// Stores the pointers without taking ownership: the soundings must outlive their use here or be
// replaced by another call. Null means no such flight.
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
    // The secondary goes first so that the primary's trace lies on top where they cross; the texts
    // follow last, over both.
    if (secondary_)
        DrawTrace(painter, scale, *secondary_, Qt::DashLine, 1.4);
    if (primary_)
        DrawTrace(painter, scale, *primary_, Qt::SolidLine, 2);
    DrawLegend(painter, bounds);
    DrawTexts(painter, LaidOutTexts(bounds, painter.font(), painter.device(), scale, radius,
                                    primary_, secondary_));
    painter.restore();
}

SaveOutcome HodographView::SaveImage(const std::filesystem::path& file, int width, int height,
                                     const QString& footer) const {
    return SaveChartPicture(
        WithFooter(
            [this](QCPPainter& painter, QSize size) { Render(painter, QRectF(QPointF(), size)); },
            footer),
        file, QSize(width, height), QStringLiteral("Годограф ветра"));
}

std::vector<std::pair<QString, QRectF>> HodographView::TextsIn(QRectF bounds) const {
    const double radius = RadiusOf(primary_, secondary_);
    std::vector<std::pair<QString, QRectF>> texts;
    // Measures without a device, so boxes can differ slightly from those of a picture rendered at
    // another resolution.
    for (const HodographText& text : LaidOutTexts(bounds, font(), nullptr, ScaleIn(bounds, radius),
                                                  radius, primary_, secondary_))
        texts.emplace_back(text.text, text.box);
    return texts;
}

// The level is an index into the primary's levels, not into the hodograph points. A missing
// flight, an index out of range or a missing wind component gives the null point.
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
    // Closing deletes the dialog and the view inside it, so the returned pointer is valid only
    // until then. The dialog is shown without blocking, and the new view shares the soundings of
    // the original.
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
