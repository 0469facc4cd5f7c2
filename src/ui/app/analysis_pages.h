// The window's pages of the sounding analysis: "Аэрологическая диаграмма" and
// "Сравнение", placed after "Температура и Влажность" and shown as the session's rule
// says; the diagram's readout in the status bar and its context menu; the report items
// "Печать..." and "Отчёт в PDF..." of the menu "Выпуск"; and the pictures of these
// pages for the export of all charts.
#pragma once

#include "ui/shared/saved_file.h"

#include <QObject>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <vector>

class QTabWidget;
class QMenu;

namespace vkt {

class ComparisonPage;
class DiagramPage;
class MainWindow;

class AnalysisPages : public QObject {
    Q_OBJECT
public:
    // Inserts the two pages into the window's page control.
    AnalysisPages(MainWindow& window, QTabWidget& pages);

    DiagramPage& Diagram() const { return *diagram_; }
    ComparisonPage& Comparison() const { return *comparison_; }

    // Shows the session's analyses and the pages' tabs; called after every command.
    void ShowSessionState();
    // Whether the tab of the page at this index is one of the analysis pages and shown.
    bool ShownAnalysisTab(int index) const;

    // "Печать..." and "Отчёт в PDF..." (also for the menu tests).
    void PrintReport();
    void SaveReport();

private:
    void AddReportItems();
    QMenu* BuildDiagramMenu();

    MainWindow& window_;
    QTabWidget& pages_;
    DiagramPage* diagram_ = nullptr;
    ComparisonPage* comparison_ = nullptr;
};

// A picture of the analysis pages for the export of all charts: its file and how it is
// saved.
struct AnalysisPicture {
    std::filesystem::path file;
    std::function<SaveOutcome()> save;
};

// The diagram in each projection ("Diagram_emagram.png" ...), the hodograph and the
// comparison chart, those that have data, into the folder at the common export size.
std::vector<AnalysisPicture> AnalysisPictures(MainWindow& window,
                                              const std::filesystem::path& folder);

// Saves the AnalysisPictures; returns the files written and adds the failure of each file
// that could not be written to failures.
QStringList SaveAnalysisCharts(MainWindow& window, const std::filesystem::path& folder,
                               QStringList* failures = nullptr);

} // namespace vkt
