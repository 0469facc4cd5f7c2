// Draws the aerological diagram with QPainter, on the screen, into an image and onto a
// report page alike: the background of the projection (isobars with the pressure and
// height scale, isotherms, dry and pseudo-adiabats, saturation mixing ratios), and over
// it the CAPE and CIN areas of the surface-based parcel, the temperature and dew-point
// profiles of both flights, the parcel's path and the operator's chosen parcel, the
// marks of the analysis and the column of wind barbs. Every label comes from the
// diagram's label placer.
#pragma once

#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"
#include "diagram/buoyancy_areas.h"
#include "diagram/diagram_background.h"
#include "diagram/diagram_labels.h"
#include "diagram/diagram_range.h"
#include "diagram/diagram_view.h"

#include <QRectF>

#include <map>
#include <optional>
#include <vector>

class QPainter;

namespace vkt {

// What one diagram shows; null members are not drawn.
struct DiagramContent {
    const Sounding* primary = nullptr;
    const Sounding* secondary = nullptr;
    const SoundingAnalysis* primaryAnalysis = nullptr;
    const ParcelResult* chosenParcel = nullptr; // lifted from a level the operator chose
};

// The highest (lowest-pressure) level of the flights shown; 1050 hPa without any.
double TopPressureOf(const DiagramContent& content);

// Holds the content it draws and what it derives from it once (the CAPE and CIN areas,
// the background lines per projection and top, the parts per projection and range, the
// labels of the last view).
class DiagramPainter {
public:
    void SetContent(const DiagramContent& content);
    const DiagramContent& Content() const { return content_; }
    // The chosen parcel alone changes: the parts and labels stay (the view does not jump).
    void SetChosenParcel(const ParcelResult* parcel);
    void SetRange(DiagramRange range) { range_ = range; }
    DiagramRange Range() const { return range_; }

    // The frame of the plot inside bounds (DiagramPlotFrame).
    static QRectF PlotFrame(QRectF bounds);

    // The part of the plane the first view shows in the range chosen: from the lowest
    // isobar up to the range's top, the temperatures of the flights' curves and the
    // surface-based parcel's path in those pressures.
    PlaneRect DefaultPart(DiagramProjection projection) const;
    // The view that shows the default part in the frame, widened upward or sideways.
    DiagramView DefaultView(DiagramProjection projection, QRectF frame) const;
    // The part and the view of the report's page: the troposphere's, whatever range the
    // window shows.
    PlaneRect ReportPart(DiagramProjection projection) const;
    DiagramView ReportView(DiagramProjection projection, QRectF frame) const;

    void PaintBackground(QPainter& painter, DiagramProjection projection, const DiagramView& view);
    void PaintForeground(QPainter& painter, DiagramProjection projection, const DiagramView& view);
    // Both, for pictures and pages.
    void Paint(QPainter& painter, DiagramProjection projection, const DiagramView& view);

    // The labels of the view, measured in the painter's fonts (placed once per view).
    const std::vector<PlacedLabel>& Labels(QPainter& painter, DiagramProjection projection,
                                           const DiagramView& view);

private:
    PlaneRect PartIn(DiagramProjection projection, DiagramRange range) const;
    // The curves the part is fitted to and the labels keep clear of.
    std::vector<std::vector<PressureTemperature>> FittedCurves() const;
    const std::vector<BackgroundLine>& Lines(DiagramProjection projection, double top);

    struct CachedLines {
        double top = 0;
        std::vector<BackgroundLine> lines;
    };
    struct LabelKey {
        DiagramProjection projection;
        DiagramView view;
        std::uint64_t revision;
        int dotsPerInch;
        bool operator==(const LabelKey&) const = default;
    };
    std::map<DiagramProjection, CachedLines> lines_;
    DiagramContent content_;
    std::uint64_t revision_ = 0;
    DiagramRange range_ = DiagramRange::Troposphere;
    std::vector<BuoyancyArea> buoyancy_; // of the primary flight's surface-based parcel
    mutable std::map<std::pair<DiagramProjection, DiagramRange>, PlaneRect> parts_;
    std::optional<LabelKey> labelKey_;
    std::vector<PlacedLabel> labels_;
};

} // namespace vkt
