// The 3D view of the balloon's track (Chrt3D): x east, y height, z north, drawn in a
// box whose depth is the chart's depth percentage of its width, with the axes
// "X, км", "H, км" and "Y, км", a legend of the tracks, and rotation by mouse drag
// (while dragging only the box outline is drawn, white in XOR mode). A small
// projection of our own on QPainter, so it also renders off-screen.
#pragma once

#include "charts/series_catalogue.h"

#include <QColor>
#include <QPointF>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

namespace vkt {

// Evenly spaced round values covering [low, high], about count of them.
std::vector<double> RoundTicks(double low, double high, int count);

class TrackView3D : public QWidget {
    Q_OBJECT
public:
    TrackView3D(const SeriesCatalogue& catalogue, QWidget* parent = nullptr);

    ChartId Chart() const { return ChartId::Chrt3D; }
    const ChartDefinition& Definition() const { return catalogue_.Chart(ChartId::Chrt3D); }

    // Takes the tracks again when a series changed; true when the view was redrawn.
    bool Sync();
    // The initial view angles again.
    void UndoZoom();
    // Forgets every series (before the run-time series are freed).
    void Detach();

    // Rotation in degrees: about the vertical axis, then the tilt towards the viewer.
    void SetRotation(double azimuth, double elevation);
    double Azimuth() const { return azimuth_; }
    double Elevation() const { return elevation_; }

    // Points held for a series of this chart; -1 when it is not on the chart.
    int PlottedPoints(const std::string& seriesName) const;

    // Draws the view at the given size, with the footer line at the bottom when one is
    // given; the view on screen stays as it is.
    void Render(QPainter& painter, QSize size, const QString& footer = {});

signals:
    void DoubleClicked(vkt::ChartId chart);
    // A right click: the view's context menu.
    void ContextMenuRequested(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Point3 {
        double x, y, z;
    };
    struct Track {
        const ChartSeries* series = nullptr;
        std::string name;
        std::uint64_t revision = 0;
        int count = -1;
        QString title;
        QColor colour;
        bool inLegend = false;
        std::vector<Point3> points;
    };
    struct Extent {
        double low = 0, high = 1;
    };

    void TakePoints(Track& track);
    void UpdateExtents();
    QPointF Project(const Point3& boxPoint) const; // box coordinates -1..1 (depth less)
    Point3 ToBox(const Point3& value) const;
    std::array<QPointF, 8> Corners() const;
    void DrawBox(QPainter& painter) const;
    void DrawAxes(QPainter& painter) const;
    void DrawTracks(QPainter& painter) const;
    void DrawLegend(QPainter& painter) const;

    const SeriesCatalogue& catalogue_;
    std::vector<Track> tracks_;
    std::array<Extent, 3> extents_{}; // x, y, z
    double azimuth_ = -35;
    double elevation_ = 25;
    bool dragging_ = false;
    QPoint dragStart_;
    QSize canvas_; // what is drawn on: the widget, or the picture of Render
    double dragAzimuth_ = 0, dragElevation_ = 0;
};

} // namespace vkt
