#include "ui/chart_context_menu.h"

#include "ui/chart_data_text.h"
#include "ui/chart_image_export.h"
#include "ui/chart_interaction.h"
#include "ui/chart_widget.h"
#include "ui/main_window.h"
#include "ui/save_all_charts_command.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>

namespace vkt {

QMenu* BuildChartContextMenu(MainWindow& window, ChartWidget& chart, ChartInteraction& interaction,
                             QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ChartContextMenu"));
    menu->addAction(QStringLiteral("Сохранить как рисунок..."), &chart, [&window, &chart] {
        const QString file =
            QFileDialog::getSaveFileName(&window, QStringLiteral("Сохранить диаграмму"),
                                         chart.objectName() + ".png", ImageFileFilter());
        if (!file.isEmpty() && !SaveChartImage(chart, file.toStdString()))
            window.Port().message(("Не удалось сохранить " + file).toStdString());
    });
    menu->addAction(QStringLiteral("Сохранить все диаграммы..."), &chart,
                    [&window] { SaveAllChartsAsked(window); });
    menu->addAction(QStringLiteral("Копировать данные"), &chart, [&window, &chart] {
        QGuiApplication::clipboard()->setText(VisibleData(chart, window.CommandSession().Series()));
    });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Отменить увеличение"), &interaction,
                    [&interaction] { interaction.UndoZoom(); });
    return menu;
}

} // namespace vkt
