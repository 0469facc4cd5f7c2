/*
 * Builds the right-click menus of the charts. NewChartContextMenu makes the two save actions that
 * both menus share, and the two public builders append what suits a 2D chart or the 3D view. The
 * actions do their work later, when triggered, so what they capture has to outlive the builder
 * call.
 */
#include "ui/charts/chart_context_menu.h"

#include "commands/session.h"
#include "ui/charts/chart_data_text.h"
#include "ui/charts/chart_image_export.h"
#include "ui/charts/chart_interaction.h"
#include "ui/charts/chart_widget.h"
#include "ui/charts/chart_window.h"
#include "ui/charts/save_all_charts_command.h"
#include "ui/charts/track_view_3d.h"
#include "ui/dialogs/save_folder.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>

namespace vkt {

namespace {

// "Сохранить как рисунок..." and "Сохранить все диаграммы..." of every chart's menu.
QMenu* NewChartContextMenu(const ChartWindow& window, ChartId chart, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ChartContextMenu"));
    // The window is captured by copy because the caller's reference may be gone when the action
    // fires. Passing parent as the context drops the connection when parent is destroyed.
    menu->addAction(QStringLiteral("Сохранить как рисунок..."), parent, [window, chart] {
        const std::string& name = window.session.Series().Chart(chart).name;
        const QString proposed = ProposedSavePath(
            SavedFile::Picture, FlightFileName(window.session.Store().PrimaryFileName,
                                               QString::fromStdString(name) + ".png"));
        const QString file = QFileDialog::getSaveFileName(
            &window.frame, QStringLiteral("Сохранить диаграмму"), proposed, ImageFileFilter());
        // The dialog returns an empty name when it is cancelled; nothing is saved or reported
        // then.
        if (file.isEmpty())
            return;
        // The folder is remembered after a successful save, so a failed one leaves the next
        // proposal as it was; the failure text goes to the message port.
        if (const SaveOutcome saved = SaveChartView(window, chart, file.toStdString()))
            RememberSaveFolder(std::filesystem::path(file.toStdString()).parent_path());
        else
            window.port.message(saved.Failure().toStdString());
    });
    menu->addAction(QStringLiteral("Сохранить все диаграммы..."), parent,
                    [window] { SaveAllChartsAsked(window); });
    return menu;
}

} // namespace

QMenu* BuildTrackViewContextMenu(const ChartWindow& window, TrackView3D& view) {
    QMenu* menu = NewChartContextMenu(window, ChartId::Chrt3D, &view);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Исходный вид"), &view, [&view] { view.UndoZoom(); });
    return menu;
}

QMenu* BuildChartContextMenu(const ChartWindow& window, ChartWidget& chart,
                             ChartInteraction& interaction, QWidget* parent) {
    QMenu* menu = NewChartContextMenu(window, chart.Chart(), parent);
    // The chart is captured by reference, which holds because it is also the context object: its
    // destruction disconnects the action.
    menu->addAction(QStringLiteral("Копировать данные"), &chart,
                    [&series = window.session.Series(), &chart] {
                        QGuiApplication::clipboard()->setText(VisibleData(chart, series));
                    });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Отменить увеличение"), &interaction,
                    [&interaction] { interaction.UndoZoom(); });
    return menu;
}

} // namespace vkt
