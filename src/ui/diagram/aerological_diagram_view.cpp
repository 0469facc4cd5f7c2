/*
 * Interactive diagram widget that turns mouse, wheel and key input into zooms, a chosen parcel and
 * a text of values under the pointer. The drawing itself is left to painter_. Conversions between
 * pixels and diagram states go through CurrentView, which uses zoom_ when it is set and the
 * painter's default view otherwise. Changes to content, range, projection, zoom or parcel update
 * the state and request a repaint. A paint reuses a cached background and draws the foreground
 * afresh.
 */
#include "ui/diagram/aerological_diagram_view.h"

#include "analysis/chosen_parcel.h"
#include "analysis/constants.h"
#include "analysis/thermodynamics.h"
#include "diagram/profile_lookup.h"
#include "ui/charts/chart_image_export.h"
#include "ui/diagram/climate_bands.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QWheelEvent>
#include <qcustomplot.h>

#include <cmath>

namespace vkt {
namespace {

constexpr double kWheelZoomPerStep = 1.2;
constexpr int kSmallestDrag = 4; // pixels: a smaller drag is a click

QString Number(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

// Humidity is taken from the level when given, otherwise worked out from temperature and dew
// point, and shown as a dash when neither is possible. The wind appears only when both direction
// and speed are known.
QString LevelText(const SoundingLevel& level) {
    QString text =
        QStringLiteral("уровень %1 гПа: T %2 °C").arg(Number(level.p, 1), Number(level.t, 1));
    text += QStringLiteral("  Td ") +
            (level.td ? Number(*level.td, 1) + QStringLiteral(" °C") : QStringLiteral("—"));
    const std::optional<double> rh =
        level.rh ? level.rh
                 : (level.td ? std::optional(RelativeHumidity(level.t, *level.td)) : std::nullopt);
    text += QStringLiteral("  RH ") +
            (rh ? Number(*rh, 0) + QStringLiteral(" %") : QStringLiteral("—"));
    text += QStringLiteral("  ветер ");
    if (level.dir && level.speed)
        text += QStringLiteral("%1°/%2 м/с").arg(Number(*level.dir, 0), Number(*level.speed, 1));
    else
        text += QStringLiteral("—");
    return text;
}

// One tab-separated row in the column order of the heading in VisibleLevelsText. A missing value
// leaves an empty cell, so the later columns keep their places.
QString LevelLine(const char* flight, const SoundingLevel& level) {
    const auto optional = [](const std::optional<double>& value, int decimals) {
        return value ? Number(*value, decimals) : QString();
    };
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
        .arg(QString::fromLatin1(flight), Number(level.p, 1), Number(level.z, 0),
             Number(level.t, 1), optional(level.td, 1), optional(level.rh, 0),
             optional(level.dir, 0), optional(level.speed, 1));
}

} // namespace

AerologicalDiagramView::AerologicalDiagramView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AerologicalDiagram"));
    // Without tracking, moves arrive only while a button is held, and the values under the pointer
    // would not follow it.
    setMouseTracking(true);
    setMinimumSize(320, 320);
    // Qt no longer clears the widget before painting, so paintEvent has to cover all of it; the
    // background pixmap does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus); // Esc reaches the diagram clicked last
    rubberBand_ = new QRubberBand(QRubberBand::Rectangle, this);
}

void AerologicalDiagramView::SetContent(const DiagramContent& content) {
    const bool hadParcel = chosen_.has_value();
    chosen_.reset();
    DiagramContent shown = content;
    // Any parcel in the caller's content is ignored. The view manages its own in chosen_, which
    // has just been emptied.
    shown.chosenParcel = nullptr;
    painter_.SetContent(shown);
    // Makes the key of the cached background differ, so the next paint draws it again.
    ++contentRevision_;
    zoom_.reset();
    if (hadParcel)
        emit ChosenParcelChanged(nullptr);
    update();
}

// Setting the same range again keeps the zoom and emits nothing. A new range drops the zoom, so
// the view returns to the painter's default.
void AerologicalDiagramView::SetRange(DiagramRange range) {
    if (range == painter_.Range())
        return;
    painter_.SetRange(range);
    zoom_.reset();
    emit ZoomChanged();
    update();
}

// Does nothing without a primary sounding, outside the plot frame, or where the point has no
// state.
void AerologicalDiagramView::ChooseParcelAt(QPointF position) {
    const Sounding* primary = Content().primary;
    const DiagramView view = CurrentView();
    if (!primary || !view.Frame().Contains({position.x(), position.y()}))
        return;
    const std::optional<PressureTemperature> state =
        FromPlane(projection_, view.FromPixel({position.x(), position.y()}));
    if (!state)
        return;
    // Only the pressure under the pointer counts; its temperature is not used. The address passed
    // on points into chosen_, so it is valid only until chosen_ is emptied, which
    // ChosenParcelChanged(nullptr) announces.
    chosen_ = LiftChosenParcel(*primary, state->p);
    painter_.SetChosenParcel(&*chosen_);
    emit ChosenParcelChanged(&*chosen_);
    update();
}

void AerologicalDiagramView::RemoveChosenParcel() {
    if (!chosen_)
        return;
    chosen_.reset();
    painter_.SetChosenParcel(nullptr);
    emit ChosenParcelChanged(nullptr);
    update();
}

void AerologicalDiagramView::SetProjection(DiagramProjection projection) {
    if (projection == projection_)
        return;
    projection_ = projection;
    zoom_.reset(); // a zoom of one plane means nothing in another
    emit ZoomChanged();
    update();
}

QRectF AerologicalDiagramView::Frame() const {
    return DiagramPainter::PlotFrame(QRectF(rect()));
}

// The zoom belongs to the current projection, so any other projection gets its default view. zoom_
// holds a region of the plane rather than pixels, so a picture of another size shows the same
// region.
DiagramView AerologicalDiagramView::ViewIn(DiagramProjection projection, QRectF frame) const {
    if (projection == projection_ && zoom_)
        return DiagramView(*zoom_, {frame.left(), frame.top(), frame.width(), frame.height()},
                           ScalesOf(projection));
    return painter_.DefaultView(projection, frame);
}

DiagramView AerologicalDiagramView::CurrentView() const {
    return ViewIn(projection_, Frame());
}

// A drag to the left undoes the zoom however short it is, because that test comes first. From x =
// 100, ending at 99 undoes the zoom, while ending at 103 is too small and does nothing.
void AerologicalDiagramView::ZoomRectangle(QPoint start, QPoint end) {
    if (end.x() < start.x()) { // dragged to the left
        UndoZoom();
        return;
    }
    if (std::abs(end.x() - start.x()) < kSmallestDrag ||
        std::abs(end.y() - start.y()) < kSmallestDrag)
        return;
    const DiagramView view = CurrentView();
    // ZoomBand makes the same call, so the rectangle shown during the drag ends where the zoom
    // does. Change both together.
    const PixelCorners corners =
        ZoomCorners(view, ScalesOf(projection_), {double(start.x()), double(start.y())},
                    {double(end.x()), double(end.y())});
    zoom_ = view.Zoomed(corners.start, corners.end).Visible();
    emit ZoomChanged();
    update();
}

void AerologicalDiagramView::WheelZoom(QPointF at, double steps) {
    // Steps multiply: two steps forward scale by 1.44, one step back by 1 / 1.2. Fractions of a
    // step work as well.
    zoom_ = CurrentView().Scaled(std::pow(kWheelZoomPerStep, steps), {at.x(), at.y()}).Visible();
    emit ZoomChanged();
    update();
}

void AerologicalDiagramView::UndoZoom() {
    zoom_.reset();
    emit ZoomChanged();
    update();
}

// Returns an empty text outside the frame and where the point has no state or no positive
// pressure.
QString AerologicalDiagramView::ValuesAt(QPointF position) const {
    const DiagramView view = CurrentView();
    if (!view.Frame().Contains({position.x(), position.y()}))
        return {};
    const std::optional<PressureTemperature> state =
        FromPlane(projection_, view.FromPixel({position.x(), position.y()}));
    if (!state || state->p <= 0)
        return {};
    // The formulas below take kelvin, while the state and the text use degrees Celsius.
    const double t = state->t + ZeroCelsius;
    QString text = QStringLiteral("p %1 гПа").arg(Number(state->p, 1));
    // The primary flight is preferred, and the secondary serves when there is no primary. The
    // height is left out when the sounding gives none for this pressure.
    const Sounding* sounding = Content().primary ? Content().primary : Content().secondary;
    if (sounding)
        if (const std::optional<double> z = ProfileLookup(*sounding).Height(state->p))
            text += QStringLiteral("   H %1 гпм").arg(Number(*z, 0));
    // These values depend only on the point under the pointer, not on the sounding. The factor
    // 1000 turns kg/kg into g/kg.
    text += QStringLiteral("   T %1 °C   θ %2 K   θe %3 K   ws %4 г/кг")
                .arg(Number(state->t, 1), Number(PotentialTemperature(t, state->p), 1),
                     Number(EquivalentPotentialTemperature(state->p, t, t), 1),
                     Number(SaturationMixingRatio(t, state->p) * 1000, 2));
    // An empty sounding has no nearest level to index, so it is ruled out first.
    if (sounding && !sounding->levels.empty()) {
        const int nearest = ProfileLookup(*sounding).NearestLevel(state->p);
        text += QStringLiteral("   |   ") +
                LevelText(sounding->levels[static_cast<std::size_t>(nearest)]);
    }
    return text;
}

QString AerologicalDiagramView::VisibleLevelsText() const {
    const DiagramView view = CurrentView();
    const PixelRect& frame = view.Frame();
    QString text = QStringLiteral("Выпуск\tP, гПа\tH, гпм\tT, °C\tTd, °C\tU, %\tD, °\tV, м/с\n");
    const std::pair<const char*, const Sounding*> flights[] = {{"1", Content().primary},
                                                               {"2", Content().secondary}};
    for (const auto& [name, sounding] : flights) {
        if (!sounding)
            continue;
        for (const SoundingLevel& level : sounding->levels) {
            const PixelPoint at = view.ToPixel(ToPlane(projection_, {level.p, level.t}));
            // Only the vertical position is tested. A level whose temperature lies beyond the left
            // or right edge is still listed.
            if (at.y >= frame.top && at.y <= frame.Bottom())
                text += LevelLine(name, level);
        }
    }
    return text;
}

// Draws straight into the given painter without the cached pixmap, so the result does not depend
// on the widget's size or pixel ratio.
void AerologicalDiagramView::Render(QPainter& painter, QRectF bounds,
                                    std::optional<DiagramProjection> projection) {
    const DiagramProjection drawn = projection.value_or(projection_);
    painter.fillRect(bounds, Qt::white);
    painter_.Paint(painter, drawn, ViewIn(drawn, DiagramPainter::PlotFrame(bounds)));
}

SaveOutcome AerologicalDiagramView::SaveImage(const std::filesystem::path& file, int width,
                                              int height,
                                              std::optional<DiagramProjection> projection,
                                              const QString& footer) {
    // If either side is missing, both come from the widget: 800 by 0 gives the widget's size, not
    // a width of 800.
    if (width <= 0 || height <= 0) {
        width = this->width();
        height = this->height();
    }
    return SaveChartPicture(WithFooter(
                                [this, projection](QCPPainter& painter, QSize size) {
                                    // Draws at the size it is handed here, not at the width and
                                    // height of the whole picture.
                                    Render(painter, QRectF(QPointF(), size), projection);
                                },
                                footer),
                            file, QSize(width, height), QStringLiteral("Аэрологическая диаграмма"));
}

QRect AerologicalDiagramView::ZoomBand(QPoint start, QPoint end) const {
    const PixelCorners corners =
        ZoomCorners(CurrentView(), ScalesOf(projection_), {double(start.x()), double(start.y())},
                    {double(end.x()), double(end.y())});
    // The pressed corner stays where it was and the other follows the adjusted end. Normalizing
    // keeps the rectangle valid for drags to the left or upwards.
    return QRect(QPoint(start.x(), start.y()),
                 QPoint(int(std::lround(corners.end.x)), int(std::lround(corners.end.y))))
        .normalized();
}

// The pixmap is reused while every field of the key is equal. Whatever else comes to affect the
// background needs a field in the key, or the old picture stays on screen. Choosing a parcel
// changes no field, so it leaves the cache in use.
void AerologicalDiagramView::PaintBackgroundCached(QPainter& painter, const DiagramView& view) {
    const BackgroundKey key{size(), devicePixelRatioF(), view.Visible(), projection_,
                            contentRevision_};
    backgroundCached_ = backgroundKey_ == key;
    if (!backgroundCached_) {
        // The pixmap is sized in device pixels, and the ratio then lets painting go on in widget
        // coordinates: 400 by 300 at ratio 2 holds 800 by 600 pixels.
        background_ = QPixmap(size() * key.pixelRatio);
        background_.setDevicePixelRatio(key.pixelRatio);
        background_.fill(palette().color(QPalette::Window));
        // This painter ends with the block, before the pixmap is drawn to the widget.
        QPainter cache(&background_);
        painter_.PaintBackground(cache, projection_, view);
        backgroundKey_ = key;
    }
    painter.drawPixmap(0, 0, background_);
}

// The order sets the layers: background, foreground, then the climate bands on top when a month is
// set.
void AerologicalDiagramView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const DiagramView view = CurrentView();
    PaintBackgroundCached(painter, view);
    painter_.PaintForeground(painter, projection_, view);
    if (climate_)
        PaintClimateBands(painter, projection_, view, *climate_);
}

// A null pointer switches the bands off. They are painted outside the cached background, so a
// repaint is enough.
void AerologicalDiagramView::SetClimate(std::shared_ptr<const MonthClimate> month) {
    climate_ = std::move(month);
    update();
}

void AerologicalDiagramView::mousePressEvent(QMouseEvent* event) {
    // Tested before the plain left button, so choosing a parcel starts no drag and the release
    // after it zooms nothing.
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        ChooseParcelAt(event->position());
    } else if (event->button() == Qt::LeftButton) {
        dragStart_ = event->position().toPoint();
        rubberBand_->setGeometry(QRect(*dragStart_, QSize()));
        rubberBand_->show();
    } else if (event->button() == Qt::RightButton) {
        emit ContextMenuRequested(event->globalPosition().toPoint());
    }
}

void AerologicalDiagramView::mouseMoveEvent(QMouseEvent* event) {
    if (dragStart_)
        rubberBand_->setGeometry(ZoomBand(*dragStart_, event->position().toPoint()));
    emit ValuesChanged(ValuesAt(event->position()));
}

void AerologicalDiagramView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragStart_)
        return;
    rubberBand_->hide();
    const QPoint start = *dragStart_;
    // The drag is ended before zooming, so whoever reacts to ZoomChanged finds no drag in
    // progress.
    dragStart_.reset();
    ZoomRectangle(start, event->position().toPoint());
}

void AerologicalDiagramView::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 units for one notch of a common wheel; finer devices send fractions of that.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        WheelZoom(event->position(), steps);
    // Accepted even when there was no vertical movement, so the event does not travel on to a
    // parent widget.
    event->accept();
}

void AerologicalDiagramView::keyPressEvent(QKeyEvent* event) {
    // Escape is consumed only when there is a parcel to remove; otherwise it takes the usual path
    // through QWidget.
    if (event->key() == Qt::Key_Escape && chosen_) {
        RemoveChosenParcel();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AerologicalDiagramView::leaveEvent(QEvent*) {
    // The empty text tells listeners that the pointer is no longer over the diagram.
    emit ValuesChanged(QString());
}

} // namespace vkt
