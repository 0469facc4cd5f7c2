// The context menu of a 2D chart (a right click beside the points): "Сохранить как
// рисунок...", "Сохранить все диаграммы...", "Копировать данные" and "Отменить увеличение".
#pragma once

#include <QMenu>

namespace vkt {

class ChartInteraction;
class ChartWidget;
class MainWindow;

// A new menu owned by parent; the caller pops it up.
QMenu* BuildChartContextMenu(MainWindow& window, ChartWidget& chart, ChartInteraction& interaction,
                             QWidget* parent);

} // namespace vkt
