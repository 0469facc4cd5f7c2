// The window's pages of the sounding analysis: "Аэрологическая диаграмма" and
// "Сравнение", placed after "Температура и Влажность" and shown as the session's rule
// says; the diagram's readout in the status bar and its context menu; the report items
// "Печать..." and "Отчёт в PDF..." of the menu "Выпуск"; and the pictures of these
// pages for the export of all charts.
#pragma once

#include "ui/charts/chart_window.h"
#include "ui/shared/saved_file.h"

#include <QObject>
#include <QStringList>

#include <vector>

#include <filesystem>
#include <functional>

class QAction;
class QMenu;
class QPagedPaintDevice;
class QStatusBar;
class QPrinter;
class QTabWidget;
class QWidget;

namespace vkt {

class ComparisonPage;
class DiagramPage;
class MainMenu;
class OperatorPort;
class Session;

// The parts of the main window the analysis pages use: the session's analyses, the
// menu that gets the report items, the port for messages, the status line for the
// diagram's readout, the window as the dialogs' parent, its page control, and the
// window's report (painted on a printer, saved as PDF).
struct AnalysisWindow {
    const Session& session;
    MainMenu& menu;
    OperatorPort& port;
    QStatusBar& status;
    QWidget& frame;
    QTabWidget& pages;
    std::function<bool(QPagedPaintDevice&)> paintReport;
    std::function<SaveOutcome(const std::filesystem::path&)> saveReportPdf;
};

class AnalysisPages : public QObject {
    Q_OBJECT
public:
    // Inserts the two pages into the window's page control.
    AnalysisPages(AnalysisWindow window, QObject* parent);

    DiagramPage& Diagram() const { return *diagram_; }
    ComparisonPage& Comparison() const { return *comparison_; }

    // Shows the session's analyses and the pages' tabs; called after every command.
    void ShowSessionState();
    // Whether the tab of the page at this index is one of the analysis pages and shown.
    bool ShownAnalysisTab(int index) const;

    // "Печать..." and "Отчёт в PDF..." (also for the menu tests).
    void PrintReport();
    void SaveReport();
    // The report on the printer the print dialog set up; a print into a PDF file is
    // written whole or not at all, its failure named.
    void PrintReportOn(QPrinter& printer);

    // The diagram in each projection ("Diagram_emagram.png" ...), the hodograph and the
    // comparison chart, those that have data, into the folder at the common export size.
    std::vector<PagePicture> Pictures(const std::filesystem::path& folder) const;

private:
    void AddReportItems();
    QMenu* BuildDiagramMenu();

    AnalysisWindow window_;
    QTabWidget& pages_;
    std::vector<QAction*> reportItems_;
    DiagramPage* diagram_ = nullptr;
    ComparisonPage* comparison_ = nullptr;
};

} // namespace vkt
