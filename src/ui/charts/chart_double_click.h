// The double click of a chart (chtDblClick): the chart editor opened on the part under
// the mouse (a series, an axis, the title ...), with the window's caption and the page's
// tab as its caption.
#pragma once

#include "charts/chart_definition.h"

#include <QString>

namespace vkt {

class ChartInteraction;
struct ChartWindow;

// The caption of the chart editor: the window's caption, ":" and the active tab's.
QString ChartEditorCaption(const ChartWindow& window);

// Shows the editor modally; interaction is the chart's (none for the 3D view).
void chtDblClick(const ChartWindow& window, ChartId chart, const ChartInteraction* interaction);

} // namespace vkt
