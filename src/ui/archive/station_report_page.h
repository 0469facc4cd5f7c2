// The archive panel's page «Отчёт станции»: the station's monthly report of the flights
// the table shows, as a table, copied to the clipboard, printed, and saved as PDF or CSV
// (each file whole or not at all; a failure names the file and the reason).
#pragma once

#ifndef Q_MOC_RUN
#include "archive/station_report.h"
#endif

#include <QWidget>

#include <filesystem>
#include <vector>

class QPagedPaintDevice;
class QTableWidget;

namespace vkt {

class StationReportPage : public QWidget {
    Q_OBJECT
public:
    explicit StationReportPage(QWidget* parent = nullptr);

    void SetReport(std::vector<ReportMonth> report);
    QTableWidget& Table() const { return *table_; }

    // The table as tab-separated lines with its heading, as copied.
    QString Text() const;
    // The report as a document of its own: one page or more, the table's text as text.
    void PrintOn(QPagedPaintDevice& device) const;
    // Empty when written, else the reason in Russian.
    QString SavePdf(const std::filesystem::path& file) const;
    QString SaveCsv(const std::filesystem::path& file) const;

private:
    void Copy() const;
    void Print();
    void AskPdf();
    void AskCsv();
    QString Html() const;

    std::vector<ReportMonth> report_;
    QTableWidget* table_;
};

} // namespace vkt
