// A part of a chart under the mouse, and the page of the chart editor it opens.
#pragma once

#include <string>

namespace vkt {

enum class ChartPartKind {
    None, // none in particular
    Legend,
    Axis,
    AxisTitle,
    Series,
    SeriesMarks,
    Title,
    Footer,
    SubTitle,
    SubFooter,
    PlotArea,
};

struct ChartPart {
    ChartPartKind kind = ChartPartKind::None;
    std::string series; // for a series or its marks; empty when the part names none
};

enum class EditorPage { Chart, Legend, Axes, Series, Titles, Panel };

constexpr EditorPage PageForPart(ChartPartKind kind) {
    switch (kind) {
    case ChartPartKind::None:
        return EditorPage::Chart;
    case ChartPartKind::Legend:
        return EditorPage::Legend;
    case ChartPartKind::Series:
    case ChartPartKind::SeriesMarks:
        return EditorPage::Series;
    case ChartPartKind::Title:
    case ChartPartKind::Footer:
    case ChartPartKind::SubTitle:
    case ChartPartKind::SubFooter:
        return EditorPage::Titles;
    case ChartPartKind::PlotArea:
        return EditorPage::Panel;
    case ChartPartKind::Axis:
    case ChartPartKind::AxisTitle:
        break;
    }
    return EditorPage::Axes;
}

} // namespace vkt
