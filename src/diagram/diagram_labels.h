// Every label of the aerological diagram, placed by one label placer so that none
// touches another, a mark, a curve or the plot's edge: the pressure and height scales at
// the left, the marks of the analysis (LCL, LFC, EL, 0 °C, Tw 0 °C, tropopauses, maximum
// winds) stacked apart with a leader line where they crowd, then the labels of the
// isopleths along the frame's edges (isotherms below the frame, mixing ratios at its
// bottom, dry and moist adiabats at its top and left), each left out where it finds no
// free place. The window and the report measure the texts in their fonts and paint what
// comes out.
#pragma once

#include "analysis/sounding.h"
#include "analysis/sounding_analysis.h"
#include "diagram/diagram_background.h"
#include "diagram/label_placer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vkt {

enum class LabelRole {
    Pressure,
    Height,
    Isotherm,
    DryAdiabat,
    PseudoAdiabat,
    MixingRatio,
    Parcel,
    Freezing,
    WetBulbZero,
    Tropopause,
    MaxWind,
};

// Half the length of a mark's tick across its point, pixels.
inline constexpr double MarkTick = 9;

// A mark of the analysis on the diagram.
struct DiagramMark {
    LabelRole role = LabelRole::Parcel;
    std::string text;
    PixelPoint at;       // the point marked; a level's (tropopause) right end in the frame
    bool level = false;  // drawn across the frame, its label above the line at the right
    bool column = false; // at the frame's right edge (maximum wind), its label below the row
};

struct PlacedLabel {
    LabelRole role = LabelRole::Pressure;
    std::string text;
    PixelRect box;
    // Where a leader line starts when the label stands off its mark.
    std::optional<PixelPoint> leaderFrom;
};

using TextMeasure = std::function<PixelSize(const std::string& text, LabelRole role)>;

struct LabelScene {
    DiagramView view;
    PixelRect picture;
    const std::vector<BackgroundLine>* lines = nullptr;
    std::vector<DiagramMark> marks;
    std::vector<std::vector<PixelPoint>> curves;             // what no isopleth label may cover
    std::function<std::optional<double>(double p)> heightAt; // gpm at p; may be empty
};

// The marks of the primary flight's analysis in the view: the surface-based parcel's
// LCL, LFC and EL, the 0 °C and Tw 0 °C levels, the tropopauses and the maximum winds;
// those outside the frame are left out.
std::vector<DiagramMark> AnalysisMarks(DiagramProjection projection, const DiagramView& view,
                                       const Sounding& sounding, const SoundingAnalysis& analysis);

std::vector<PlacedLabel> PlaceDiagramLabels(const LabelScene& scene, const TextMeasure& measure);

// The pixel polyline of plane points in the view.
std::vector<PixelPoint> PixelLine(const DiagramView& view, const std::vector<PlanePoint>& points);

// The first and last point of a pixel polyline inside the rectangle.
struct VisibleEnds {
    PixelPoint first;
    PixelPoint last;
};
std::optional<VisibleEnds> VisibleEndsIn(const std::vector<PixelPoint>& line,
                                         const PixelRect& rect);

} // namespace vkt
