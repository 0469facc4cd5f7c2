// The aerological diagram on screen: the painter's drawing in one of the three
// projections, with the interaction of every chart of the window. A rectangle dragged
// with the left button zooms (dragged to the left it undoes the zoom), the wheel zooms
// around the mouse, a right click asks for the context menu, a click with Ctrl held lifts
// a parcel from the primary flight's level under the mouse (Esc removes it); while the mouse moves
// the values under it are told (pressure, height, T, θ, θe and the saturation mixing ratio at the
// pointer; the nearest level's T, Td, RH and wind).
//
// The background is drawn once per size, zoom, projection and top into a pixmap and
// only the profiles are drawn again over it.
#pragma once

#include "ui/diagram/diagram_painter.h"
#include "ui/shared/saved_file.h"

#include <QPixmap>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <optional>

class QRubberBand;

namespace vkt {

struct MonthClimate;

class AerologicalDiagramView : public QWidget {
    Q_OBJECT
public:
    explicit AerologicalDiagramView(QWidget* parent = nullptr);

    // New flights: the zoom is undone.
    void SetContent(const DiagramContent& content);
    const DiagramContent& Content() const { return painter_.Content(); }
    void SetProjection(DiagramProjection projection);
    // The climate of a month drawn over the flights (bands of one standard deviation);
    // none: not drawn.
    void SetClimate(std::shared_ptr<const MonthClimate> month);
    const MonthClimate* Climate() const { return climate_.get(); }
    DiagramProjection Projection() const { return projection_; }
    // The troposphere or the whole flight; the zoom is undone.
    void SetRange(DiagramRange range);
    DiagramRange Range() const { return painter_.Range(); }

    // Lifts a parcel from the primary flight at the pressure under a widget position
    // (nothing outside the plot or without a primary flight); Esc removes it.
    void ChooseParcelAt(QPointF position);
    void RemoveChosenParcel();
    const std::optional<ParcelResult>& ChosenParcel() const { return chosen_; }

    // The view shown now in the widget's frame.
    DiagramView CurrentView() const;
    bool Zoomed() const { return zoom_.has_value(); }
    void ZoomRectangle(QPoint start, QPoint end);
    void WheelZoom(QPointF at, double steps);
    void UndoZoom();

    // "p 850.0 гПа   H 1457 гпм   T -12.5 °C ..." at a widget position; empty outside
    // the plot.
    QString ValuesAt(QPointF position) const;
    // The primary and secondary levels inside the zoomed pressures, tab-separated.
    QString VisibleLevelsText() const;

    // The whole diagram into a rectangle of any paint device (an image, a page): in the
    // projection shown with its zoom, or in another projection with the flights'
    // default view.
    void Render(QPainter& painter, QRectF bounds,
                std::optional<DiagramProjection> projection = std::nullopt);
    // PNG, JPG, PDF or SVG by the extension at width x height (0: the widget's size),
    // with the charts' footer line below it (none when empty), whole or not at all.
    SaveOutcome SaveImage(const std::filesystem::path& file, int width = 0, int height = 0,
                          std::optional<DiagramProjection> projection = std::nullopt,
                          const QString& footer = {});

    // Whether the last paint took the background from its cache (for the tests).
    bool BackgroundWasCached() const { return backgroundCached_; }

signals:
    void ValuesChanged(const QString& text);
    void ContextMenuRequested(QPoint globalPosition);
    void ZoomChanged();
    // The chosen parcel changed; null when it was removed.
    void ChosenParcelChanged(const ParcelResult* parcel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct BackgroundKey {
        QSize size;
        qreal pixelRatio = 1;
        PlaneRect visible;
        DiagramProjection projection = DiagramProjection::Emagram;
        std::uint64_t contentRevision = 0;
        bool operator==(const BackgroundKey&) const = default;
    };

    QRectF Frame() const;
    DiagramView ViewIn(DiagramProjection projection, QRectF frame) const;
    void PaintBackgroundCached(QPainter& painter, const DiagramView& view);
    // The rubber band from the drag's start to end, of the frame's shape where the
    // projection keeps one scale.
    QRect ZoomBand(QPoint start, QPoint end) const;

    DiagramPainter painter_;
    std::uint64_t contentRevision_ = 0;
    DiagramProjection projection_ = DiagramProjection::Emagram;
    std::optional<PlaneRect> zoom_;
    std::optional<ParcelResult> chosen_;
    QPixmap background_;
    std::optional<BackgroundKey> backgroundKey_;
    bool backgroundCached_ = false;
    QRubberBand* rubberBand_ = nullptr;
    std::optional<QPoint> dragStart_;
    std::shared_ptr<const MonthClimate> climate_;
};

} // namespace vkt
