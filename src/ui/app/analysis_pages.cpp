#include "ui/app/analysis_pages.h"

#include "commands/session.h"
#include "ui/app/main_menu.h"
#include "ui/app/page_order.h"
#include "ui/charts/chart_image_export.h"
#include "ui/compare/comparison_page.h"
#include "ui/diagram/aerological_diagram_view.h"
#include "ui/diagram/diagram_page.h"
#include "ui/diagram/hodograph_view.h"
#include "ui/dialogs/save_folder.h"
#include "ui/shared/path_text.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTabWidget>
#include <qcustomplot.h>

namespace vkt {
namespace {

struct ExtraPageEntry {
    ExtraPage page;
    const char* caption;
    const char* hint;
};

const ExtraPageEntry kExtraPages[] = {
    {ExtraPage::tsDiagram, "Аэрологическая диаграмма",
     "Эмаграмма, skew-T или тефиграмма с анализом выпуска"},
    {ExtraPage::tsCompare, "Сравнение", "Вторичный выпуск против первичного"},
};

// A print into a PDF file ("Печать в файл"): the report is composed in memory and the
// file written whole or not at all, as "Отчёт в PDF..." writes it.
bool PrintsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

std::filesystem::path PdfFileOf(const QPrinter& printer) {
    return printer.outputFileName().toStdString();
}

} // namespace

AnalysisPages::AnalysisPages(AnalysisWindow window, QObject* parent)
    : QObject(parent), window_(std::move(window)), pages_(window_.pages) {
    diagram_ = new DiagramPage;
    comparison_ = new ComparisonPage;
    for (const ExtraPageEntry& entry : kExtraPages) {
        QWidget* page =
            entry.page == ExtraPage::tsDiagram ? static_cast<QWidget*>(diagram_) : comparison_;
        page->setObjectName(QString::fromUtf8(ExtraPageName(entry.page).data()));
        const int index =
            pages_.insertTab(TabIndexOf(entry.page), page, QString::fromUtf8(entry.caption));
        pages_.setTabToolTip(index, QString::fromUtf8(entry.hint));
        pages_.setTabVisible(index, false);
    }
    AerologicalDiagramView& diagram = diagram_->Diagram();
    connect(&diagram, &AerologicalDiagramView::ValuesChanged, this,
            [this](const QString& text) { window_.status.showMessage(text); });
    connect(&diagram, &AerologicalDiagramView::ContextMenuRequested, this, [this](QPoint at) {
        QMenu* menu = BuildDiagramMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    });
    AddReportItems();
}

void AnalysisPages::ShowSessionState() {
    const Session& session = window_.session;
    const FlightAnalyses& analyses = session.Analyses();
    diagram_->ShowAnalyses(analyses);
    const bool comparable = analyses.comparison && analyses.primarySounding &&
                            !analyses.primarySounding->levels.empty();
    comparison_->ShowComparison(
        comparable ? &*analyses.comparison : nullptr,
        comparable ? analyses.primarySounding->levels.front().z : 0,
        {session.Store().PrimaryFileName, session.Store().SecondaryFileName});
    for (ExtraPage page : AllExtraPages)
        pages_.setTabVisible(TabIndexOf(page), ExtraPageShown(page, analyses));
    const bool report = ExtraPageShown(ExtraPage::tsDiagram, analyses);
    for (QAction* action : reportItems_)
        action->setEnabled(report);
}

bool AnalysisPages::ShownAnalysisTab(int index) const {
    return ExtraPageOfTab(index).has_value() && pages_.isTabVisible(index);
}

void AnalysisPages::AddReportItems() {
    QMenu* flights = window_.menu.Item("idAscnt1").menu();
    QAction* before = &window_.menu.Item("idExit1");
    // Above the separator that stands before "Выход".
    const QList<QAction*> actions = flights->actions();
    const qsizetype exit = actions.indexOf(before);
    if (exit > 0 && actions[exit - 1]->isSeparator())
        before = actions[exit - 1];
    auto* print = new QAction(QStringLiteral("Печать..."), flights);
    print->setObjectName(QStringLiteral("idReport"));
    print->setStatusTip(QStringLiteral("Печать отчёта о выпуске"));
    connect(print, &QAction::triggered, this, &AnalysisPages::PrintReport);
    auto* pdf = new QAction(QStringLiteral("Отчёт в PDF..."), flights);
    pdf->setObjectName(QStringLiteral("idReport"));
    pdf->setStatusTip(QStringLiteral("Отчёт о выпуске в файле PDF"));
    connect(pdf, &QAction::triggered, this, &AnalysisPages::SaveReport);
    flights->insertAction(before, print);
    flights->insertAction(before, pdf);
    print->setEnabled(false);
    pdf->setEnabled(false);
    reportItems_ = {print, pdf};
}

void AnalysisPages::PrintReport() {
    QPrinter printer;
    printer.setResolution(96); // the report's page coordinates
    QPrintPreviewDialog preview(&printer, &window_.frame);
    preview.setWindowTitle(QStringLiteral("Печать отчёта"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { PrintReportOn(*target); });
    preview.exec();
}

void AnalysisPages::PrintReportOn(QPrinter& printer) {
    if (!PrintsToFile(printer)) {
        window_.paintReport(printer);
    } else if (const SaveOutcome saved = window_.saveReportPdf(PdfFileOf(printer)); !saved) {
        window_.port.message(saved.Failure().toStdString());
    }
}

void AnalysisPages::SaveReport() {
    const QString suggested = ProposedSavePath(
        SavedFile::Document,
        FlightFileName(window_.session.Store().PrimaryFileName, QStringLiteral("Report.pdf")));
    const QString file = QFileDialog::getSaveFileName(&window_.frame, QStringLiteral("Отчёт в PDF"),
                                                      suggested, QStringLiteral("PDF (*.pdf)"));
    if (file.isEmpty())
        return;
    if (const SaveOutcome saved = window_.saveReportPdf(file.toStdString()))
        RememberSaveFolder(std::filesystem::path(file.toStdString()).parent_path());
    else
        window_.port.message(saved.Failure().toStdString());
}

QMenu* AnalysisPages::BuildDiagramMenu() {
    AerologicalDiagramView& diagram = diagram_->Diagram();
    auto* menu = new QMenu(&diagram);
    menu->setObjectName(QStringLiteral("DiagramContextMenu"));
    menu->addAction(QStringLiteral("Сохранить как рисунок..."), &diagram, [this, &diagram] {
        const QString what =
            QStringLiteral("Diagram_%1.png")
                .arg(QString::fromUtf8(ProjectionKey(diagram.Projection()).data()));
        const QString file = QFileDialog::getSaveFileName(
            &window_.frame, QStringLiteral("Сохранить диаграмму"),
            ProposedSavePath(SavedFile::Picture,
                             FlightFileName(window_.session.Store().PrimaryFileName, what)),
            ImageFileFilter());
        if (file.isEmpty())
            return;
        if (const SaveOutcome saved = diagram.SaveImage(file.toStdString(), 0, 0, std::nullopt,
                                                        FlightFooter(window_.session)))
            RememberSaveFolder(std::filesystem::path(file.toStdString()).parent_path());
        else
            window_.port.message(saved.Failure().toStdString());
    });
    menu->addAction(QStringLiteral("Копировать данные"), &diagram, [&diagram] {
        QGuiApplication::clipboard()->setText(diagram.VisibleLevelsText());
    });
    menu->addAction(QStringLiteral("Годограф..."), diagram_, &DiagramPage::EnlargeHodograph);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Отменить увеличение"), &diagram,
                    &AerologicalDiagramView::UndoZoom);
    return menu;
}

std::vector<PagePicture> AnalysisPages::Pictures(const std::filesystem::path& folder) const {
    const int width = ExportWidth;
    const int height = ExportHeight;
    std::vector<PagePicture> pictures;
    const FlightAnalyses& analyses = window_.session.Analyses();
    if (!ExtraPageShown(ExtraPage::tsDiagram, analyses))
        return pictures;
    const QString footer = FlightFooter(window_.session);
    AerologicalDiagramView& diagram = Diagram().Diagram();
    for (DiagramProjection projection : AllDiagramProjections) {
        const auto file = folder / ("Diagram_" + std::string(ProjectionKey(projection)) + ".png");
        pictures.push_back({file, [&diagram, file, width, height, projection, footer] {
                                return diagram.SaveImage(file, width, height, projection, footer);
                            }});
    }
    const HodographView& hodograph = Diagram().Hodograph();
    const int side = std::min(width, height);
    const auto hodographFile = folder / "Hodograph.png";
    pictures.push_back({hodographFile, [&hodograph, hodographFile, side, footer] {
                            return hodograph.SaveImage(hodographFile, side, side, footer);
                        }});
    if (ExtraPageShown(ExtraPage::tsCompare, analyses)) {
        const auto file = folder / "ChrtCompare.png";
        QCustomPlot& chart = Comparison().Chart();
        pictures.push_back({file, [&chart, file, width, height, footer] {
                                return SaveChartPicture(
                                    WithFooter(
                                        [&chart](QCPPainter& painter, QSize size) {
                                            chart.toPainter(&painter, size.width(), size.height());
                                        },
                                        footer),
                                    file, QSize(width, height), QStringLiteral("Сравнение"));
                            }});
    }
    return pictures;
}

} // namespace vkt
