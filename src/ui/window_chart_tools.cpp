#include "ui/window_chart_tools.h"

#include "commands/flight_files.h"
#include "ui/about_box.h"
#include "ui/chart_editor.h"
#include "ui/chart_image_export.h"
#include "ui/chart_interaction.h"
#include "ui/chart_widget.h"
#include "ui/main_menu.h"
#include "ui/main_window.h"
#include "ui/recent_flights.h"
#include "ui/track_view_3d.h"

#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>

namespace vkt {
namespace {

const QString kEditorHint = QStringLiteral("Редактор диаграмм");
const QString kGeometryKey = QStringLiteral("WINDOW/Geometry");

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

std::optional<std::filesystem::path> DroppedFlight(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return std::nullopt;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return std::filesystem::path(url.toLocalFile().toStdString());
    return std::nullopt;
}

} // namespace

QString ChartEditorCaption(MainWindow& window) {
    const QTabWidget& pages = window.Pages();
    return window.windowTitle() + QLatin1Char(':') + pages.tabText(pages.currentIndex());
}

namespace {

// "Сохранить как рисунок..." and "Сохранить все диаграммы..." of every chart's menu.
QMenu* NewChartContextMenu(MainWindow& window, ChartId chart, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ChartContextMenu"));
    menu->addAction(QStringLiteral("Сохранить как рисунок..."), parent, [&window, chart] {
        const std::string& name = window.CommandSession().Series().Chart(chart).name;
        const QString file =
            QFileDialog::getSaveFileName(&window, QStringLiteral("Сохранить диаграмму"),
                                         QString::fromStdString(name) + ".png", ImageFileFilter());
        if (!file.isEmpty() && !SaveChartView(window, chart, file.toStdString()))
            window.Port().message(("Не удалось сохранить " + file).toStdString());
    });
    menu->addAction(QStringLiteral("Сохранить все диаграммы..."), parent, [&window] {
        const QString folder =
            QFileDialog::getExistingDirectory(&window, QStringLiteral("Папка для диаграмм"));
        if (folder.isEmpty())
            return;
        const QStringList written = SaveAllCharts(window, folder.toStdString());
        window.statusBar()->showMessage(
            QStringLiteral("Сохранено диаграмм: %1").arg(written.size()));
    });
    return menu;
}

} // namespace

QMenu* BuildTrackViewContextMenu(MainWindow& window, TrackView3D& view) {
    QMenu* menu = NewChartContextMenu(window, ChartId::Chrt3D, &view);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Исходный вид"), &view, [&view] { view.UndoZoom(); });
    return menu;
}

QMenu* BuildChartContextMenu(MainWindow& window, ChartWidget& chart, ChartInteraction& interaction,
                             QWidget* parent) {
    QMenu* menu = NewChartContextMenu(window, chart.Chart(), parent);
    menu->addAction(QStringLiteral("Копировать данные"), &chart, [&window, &chart] {
        QGuiApplication::clipboard()->setText(VisibleData(chart, window.CommandSession().Series()));
    });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Отменить увеличение"), &interaction,
                    [&interaction] { interaction.UndoZoom(); });
    return menu;
}

WindowChartTools::WindowChartTools(MainWindow& window, std::filesystem::path configFile)
    : QObject(&window), window_(window), configFile_(std::move(configFile)),
      interactions_(ChartCount, nullptr) {
    SeriesCatalogue& catalogue = window_.CommandSession().Series();
    for (ChartWidget* chart : window_.Charts()) {
        if (!chart)
            continue;
        auto* interaction = new ChartInteraction(*chart, catalogue);
        interactions_[static_cast<std::size_t>(chart->Chart())] = interaction;
        connect(interaction, &ChartInteraction::PointClicked, this,
                &WindowChartTools::TemperaturePointClicked);
        connect(interaction, &ChartInteraction::AxisValuesChanged, this,
                [this](const QString& text) { window_.statusBar()->showMessage(text); });
        connect(interaction, &ChartInteraction::ContextMenuRequested, this,
                [this, chart, interaction](QPoint at) {
                    QMenu* menu = BuildChartContextMenu(window_, *chart, *interaction, chart);
                    menu->setAttribute(Qt::WA_DeleteOnClose);
                    menu->popup(at);
                });
    }
    connect(&window_.View3D(), &TrackView3D::ContextMenuRequested, this, [this](QPoint at) {
        QMenu* menu = BuildTrackViewContextMenu(window_, window_.View3D());
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    });
    connect(&window_, &MainWindow::ChartDoubleClicked, this, &WindowChartTools::chtDblClick);
    connect(&window_, &MainWindow::AboutRequested, this, [this] { About1Click(&window_); });

    QMenu* flights = window_.Menu().Item("idAscnt1").menu();
    recent_ = new RecentFlightsMenu(*flights, configFile_);
    connect(recent_, &RecentFlightsMenu::FlightChosen, this,
            [this](const RecentFlight& flight) { OpenPrimary(flight.file, flight.fileKind); });
    connect(&window_.Menu(), &MainMenu::CommandChosen, this, &WindowChartTools::AfterCommand);
    temperatureZoomResets_ = window_.CommandSession().ZoomResets(ChartId::ChrtTemp);
    connect(Interaction(ChartId::ChrtTemp), &ChartInteraction::ZoomUndone, this,
            &WindowChartTools::ReleaseTemperatureAxis);

    window_.setAcceptDrops(true);
    window_.installEventFilter(this);
    RestoreGeometry();
}

ChartInteraction* WindowChartTools::Interaction(ChartId chart) const {
    return interactions_[static_cast<std::size_t>(chart)];
}

void WindowChartTools::chtDblClick(ChartId chartId) {
    ChartWidget* chart = window_.Chart(chartId);
    ChartInteraction* interaction = Interaction(chartId);
    SeriesCatalogue& catalogue = window_.CommandSession().Series();
    const ChartPart part = chart && interaction
                               ? PartAt(*chart, catalogue, interaction->LastPressPosition())
                               : ChartPart{};
    QWidget* view = window_.ChartView(chartId);
    ShowChartEditor(&window_, catalogue, chartId, chart, part, ChartEditorCaption(window_),
                    kEditorHint, [this, chartId, view] {
                        if (chartId == ChartId::Chrt3D)
                            window_.View3D().Sync(); // the series looks as edited
                        view->update();
                    });
    if (chart)
        chart->replot();
    else if (view)
        view->update();
}

void WindowChartTools::TemperaturePointClicked(const std::string& series, int index,
                                               ClickModifiers modifiers) {
    ChartWidget* temperature = window_.Chart(ChartId::ChrtTemp);
    const QCPRange shown = temperature->AxisOf(AxisId::Bottom)->range();
    SeriesCatalogue& catalogue = window_.CommandSession().Series();
    const AxisDefinition& axis = catalogue.Chart(ChartId::ChrtTemp).Axis(AxisId::Bottom);
    const bool wasAutomatic = axis.Automatic();
    if (!dTHClick(catalogue, {series, index, MouseButton::Right, modifiers},
                  {shown.lower, shown.upper}))
        return;
    if (wasAutomatic && !axis.Automatic())
        temperatureAxisFixedByClick_ = true;
    Interaction(ChartId::ChrtTemp)->SyncKeepingZoom();
    ApplySeriesLook(*temperature, catalogue.Series("rawTHtrop")); // purple or maroon
    temperature->replot();
}

void WindowChartTools::AfterCommand() {
    RememberPrimaryFlight();
    const std::uint64_t resets = window_.CommandSession().ZoomResets(ChartId::ChrtTemp);
    if (resets != temperatureZoomResets_) {
        temperatureZoomResets_ = resets;
        ReleaseTemperatureAxis();
    }
}

void WindowChartTools::ReleaseTemperatureAxis() {
    if (!temperatureAxisFixedByClick_)
        return;
    temperatureAxisFixedByClick_ = false;
    window_.CommandSession().Series().Chart(ChartId::ChrtTemp).Axis(AxisId::Bottom).SetAutomatic();
    window_.Chart(ChartId::ChrtTemp)->UndoZoom();
}

void WindowChartTools::OpenPrimary(const std::filesystem::path& flight, FileKind kind) {
    window_.OpenPrimary(flight, kind);
    AfterCommand();
}

void WindowChartTools::RememberPrimaryFlight() {
    const SoundingStore& store = window_.CommandSession().Store();
    const std::string flight = store.DataFolder + '/' + store.PrimaryFileName;
    if (store.PrimaryFileName.empty() || flight == lastPrimary_)
        return;
    lastPrimary_ = flight;
    if (const auto file = FindFlightFile(store.DataFolder, store.PrimaryFileName))
        recent_->Add({*file, window_.CommandSession().FileKind()});
}

bool WindowChartTools::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (DroppedFlight(drag->mimeData()))
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (const auto flight = DroppedFlight(drop->mimeData())) {
            drop->acceptProposedAction();
            OpenPrimary(*flight, window_.CommandSession().FileKind());
        }
        return true;
    }
    case QEvent::Close:
        SaveGeometry();
        return false;
    default:
        return false;
    }
}

void WindowChartTools::RestoreGeometry() {
    QSettings ini(PathText(configFile_), QSettings::IniFormat);
    const QByteArray geometry = ini.value(kGeometryKey).toByteArray();
    if (!geometry.isEmpty())
        window_.restoreGeometry(geometry);
}

void WindowChartTools::SaveGeometry() {
    QSettings ini(PathText(configFile_), QSettings::IniFormat);
    ini.setValue(kGeometryKey, window_.saveGeometry());
    ini.sync();
}

WindowChartTools* InstallChartTools(MainWindow& window, const std::filesystem::path& configFile) {
    return new WindowChartTools(window, configFile);
}

} // namespace vkt
