// The context menu of a 2D chart (a right click beside the points): "Сохранить как
// рисунок...", "Сохранить все диаграммы...", "Копировать данные" and "Отменить увеличение";
// and that of the 3D view.
#pragma once

#include <QMenu>

namespace vkt {

class ChartInteraction;
class ChartWidget;
struct ChartWindow;
class TrackView3D;

// A new menu owned by parent; the caller pops it up.
QMenu* BuildChartContextMenu(const ChartWindow& window, ChartWidget& chart,
                             ChartInteraction& interaction, QWidget* parent);
// The 3D view's: its image, all charts, and the initial view again.
QMenu* BuildTrackViewContextMenu(const ChartWindow& window, TrackView3D& view);

} // namespace vkt
