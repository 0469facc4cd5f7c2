// Draws the aerological diagram with QPainter, on the screen, into an image and onto a
// report page alike: the background of the projection (isobars with the pressure and
// height scale, isotherms, dry and pseudo-adiabats, saturation mixing ratios), and over
// it the CAPE and CIN areas of the surface-based parcel, the temperature and dew-point
// profiles of both flights, the parcel's path, the marks of the analysis and the column
// of wind barbs.
#pragma once

#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"
#include "diagram/buoyancy_areas.h"
#include "diagram/diagram_background.h"
#include "diagram/diagram_view.h"

#include <QRectF>

#include <map>
#include <vector>

class QPainter;

namespace vkt {

// What one diagram shows; null members are not drawn.
struct DiagramContent {
    const Sounding* primary = nullptr;
    const Sounding* secondary = nullptr;
    const SoundingAnalysis* primaryAnalysis = nullptr;
};

// The highest (lowest-pressure) level of the flights shown; 1050 hPa without any.
double TopPressureOf(const DiagramContent& content);

// Holds the content it draws and what it derives from it once (the CAPE and CIN areas,
// the background lines per projection and top).
class DiagramPainter {
public:
    void SetContent(const DiagramContent& content);
    const DiagramContent& Content() const { return content_; }

    // The frame of the plot inside bounds: room on the left for the pressure and height
    // scales, on the right for the wind barbs, below for the isotherms' labels.
    static QRectF PlotFrame(QRectF bounds);

    // The part of the plane the first view shows: the flights (the skewed projections to
    // 100 hPa) or the standard part without any, from the lowest isobar up.
    PlaneRect DefaultPart(DiagramProjection projection) const;
    PlaneRect ComputeDefaultPart(DiagramProjection projection) const;
    // The view that shows the default part in the frame, widened upward or sideways.
    DiagramView DefaultView(DiagramProjection projection, QRectF frame) const;
    // The part and the view of the report's page: the default ones, or where the flights
    // end below the skewed diagrams' first view (100 hPa), the part of the flights alone
    // (their levels and room for the parcel), up to a little above their top, so that
    // their curves fill the page; never above the default part.
    PlaneRect ReportPart(DiagramProjection projection) const;
    DiagramView ReportView(DiagramProjection projection, QRectF frame) const;

    void PaintBackground(QPainter& painter, DiagramProjection projection, const DiagramView& view);
    void PaintForeground(QPainter& painter, DiagramProjection projection,
                         const DiagramView& view) const;
    // Both, for pictures and pages.
    void Paint(QPainter& painter, DiagramProjection projection, const DiagramView& view);

private:
    // The levels of the flights the first view shows and room for the parcel.
    std::vector<PressureTemperature> ShownStates(DiagramProjection projection) const;
    const std::vector<BackgroundLine>& Lines(DiagramProjection projection, double top);

    struct CachedLines {
        double top = 0;
        std::vector<BackgroundLine> lines;
    };
    std::map<DiagramProjection, CachedLines> lines_;
    DiagramContent content_;
    std::vector<BuoyancyArea> buoyancy_; // of the primary flight's surface-based parcel
    mutable std::map<DiagramProjection, PlaneRect> defaultParts_;
};

} // namespace vkt
