/*
 * Shows the monthly report as a table and hands the same rows out as tab-separated text, a printed
 * page, a PDF or a CSV file. SetReport stores the rows in report_ and fills the table; the other
 * outputs read report_, not the table, so they follow the last SetReport. Printing and PDF share
 * PrintOn, which lays out the HTML form. Both file formats end in WriteDocument, whose errors
 * become short Russian reasons that the Ask methods show in a box.
 */
#include "ui/archive/station_report_page.h"

#include "archive/climate_csv.h"
#include "export/document_file.h"
#include "ui/shared/path_text.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QVBoxLayout>

#include <fstream>

namespace vkt {

namespace {

// The order must match that of Cells, and the count sets the number of table columns. A new column
// needs an entry in both places.
const QStringList kHeadings = {QStringLiteral("Год"),
                               QStringLiteral("Месяц"),
                               QStringLiteral("Выпусков"),
                               QStringLiteral("До 100 гПа"),
                               QStringLiteral("До 50 гПа"),
                               QStringLiteral("До 10 гПа"),
                               QStringLiteral("Средняя высота, м"),
                               QStringLiteral("Наибольшая высота, м"),
                               QStringLiteral("С ошибкой"),
                               QStringLiteral("КН-04 расходится")};

// Whole metres, so 31249.6 shows as 31250; a month without a value shows a dash rather than 0.
QString Height(const std::optional<double>& value) {
    return value ? QString::number(*value, 'f', 0) : QStringLiteral("—");
}

// The table, the copied text and the HTML all take their cells from here, which keeps them alike.
// The CSV file doesn't: StationReportCsv builds it from the rows themselves.
QStringList Cells(const ReportMonth& row) {
    return {QString::number(row.year),
            QString::number(row.month),
            QString::number(row.flights),
            QString::number(row.reached100),
            QString::number(row.reached50),
            QString::number(row.reached10),
            Height(row.meanTop),
            Height(row.maxTop),
            QString::number(row.errors),
            QString::number(row.tempMismatches)};
}

// Why a document could not be written, in the operator's words.
QString ReasonOf(const DocumentWriteError& error) {
    // Each step needs its own case. An unmatched one would fall through to the empty string below,
    // which the callers of SavePdf and SaveCsv read as success.
    switch (error.Step()) {
    case DocumentWriteStep::Compose:
        return QStringLiteral("документ не составлен");
    case DocumentWriteStep::CreateTemporary:
        return QStringLiteral("в папке нельзя создать файл");
    case DocumentWriteStep::Write:
        return QStringLiteral("ошибка записи (нет места на диске?)");
    case DocumentWriteStep::Replace:
        return QStringLiteral("файл нельзя заменить");
    }
    return {};
}

} // namespace

StationReportPage::StationReportPage(QWidget* parent)
    : QWidget(parent), table_(new QTableWidget(this)) {
    // The columns must exist before the labels are set, since setHorizontalHeaderLabels labels
    // only existing columns.
    table_->setColumnCount(static_cast<int>(kHeadings.size()));
    table_->setHorizontalHeaderLabels(kHeadings);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    auto* buttons = new QHBoxLayout;
    // The slot is a template parameter because the member pointers differ in type: Copy is const,
    // the other three are not. The buttons stand in the row in the order of the calls.
    const auto button = [&](const QString& text, auto slot) {
        auto* push = new QPushButton(text, this);
        connect(push, &QPushButton::clicked, this, slot);
        buttons->addWidget(push);
    };
    button(QStringLiteral("Копировать"), &StationReportPage::Copy);
    button(QStringLiteral("Печать..."), &StationReportPage::Print);
    button(QStringLiteral("Сохранить PDF..."), &StationReportPage::AskPdf);
    button(QStringLiteral("Сохранить CSV..."), &StationReportPage::AskCsv);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(table_, 1);
}

void StationReportPage::SetReport(std::vector<ReportMonth> report) {
    report_ = std::move(report);
    // The rows must exist before setItem can place anything in them; a shorter report drops the
    // surplus rows together with their items.
    table_->setRowCount(static_cast<int>(report_.size()));
    for (int r = 0; r < static_cast<int>(report_.size()); ++r) {
        const QStringList cells = Cells(report_[static_cast<std::size_t>(r)]);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one that was in the cell
            // before.
            table_->setItem(r, c, item);
        }
    }
    // Done last, since the widths are measured from the filled cells.
    table_->resizeColumnsToContents();
}

// Every line ends with a newline, the last one too. An empty report gives the heading line alone.
QString StationReportPage::Text() const {
    QString text = kHeadings.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const ReportMonth& row : report_)
        text += Cells(row).join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

QString StationReportPage::Html() const {
    QString html = QStringLiteral("<h3>Отчёт станции по месяцам</h3><table border=1 "
                                  "cellspacing=0 cellpadding=3><tr>");
    for (const QString& heading : kHeadings)
        html += QStringLiteral("<th>") + heading.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (const ReportMonth& row : report_) {
        html += QStringLiteral("<tr>");
        // The cells go in unescaped because Cells yields only numbers and the dash; a column with
        // free text would need toHtmlEscaped, as the headings have.
        for (const QString& cell : Cells(row))
            html += QStringLiteral("<td align=right>") + cell + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// The document gets no page size of its own, so print fits it to the page of the device and breaks
// a long table over several pages. Taking any paged device lets the printer and the PDF writer
// share this path.
void StationReportPage::PrintOn(QPagedPaintDevice& device) const {
    QTextDocument document;
    document.setHtml(Html());
    document.print(&device);
}

void StationReportPage::Copy() const {
    QApplication::clipboard()->setText(Text());
}

void StationReportPage::Print() {
    QPrinter printer;
    // The dialog works on this same printer object, so the operator's choices are in it when
    // PrintOn runs. Cancelling prints nothing.
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintOn(printer);
}

QString StationReportPage::SavePdf(const std::filesystem::path& file) const {
    // The page is drawn into a temporary file, whose bytes then replace the target whole.
    QTemporaryFile pdf;
    // The temporary file has no name until it is opened, and the writer below needs that name. The
    // file is removed when pdf goes out of scope, on every return path.
    if (!pdf.open())
        return QStringLiteral("не удалось создать временный файл");
    {
        // The writer opens the file by name, through a handle of its own. The block ends its life
        // before the bytes are read back, so no part of the document can still be held in it.
        QPdfWriter writer(pdf.fileName());
        writer.setTitle(QStringLiteral("Отчёт станции"));
        PrintOn(writer);
    }
    // Nothing was read or written through this handle, so it still stands at the start and readAll
    // returns the whole document.
    const QByteArray bytes = pdf.readAll();
    // Checked before WriteDocument, so a failed drawing leaves an existing target as it was.
    if (bytes.isEmpty())
        return QStringLiteral("PDF не сформирован");
    try {
        // Only DocumentWriteError is turned into a reason; any other exception passes on to the
        // caller.
        WriteDocument(file,
                      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const DocumentWriteError& error) {
        return ReasonOf(error);
    }
    return {};
}

// Unlike the PDF, the text is composed in memory and needs no temporary file. Errors are reported
// in the same way, with an empty string for success.
QString StationReportPage::SaveCsv(const std::filesystem::path& file) const {
    try {
        WriteDocument(file, StationReportCsv(report_));
    } catch (const DocumentWriteError& error) {
        return ReasonOf(error);
    }
    return {};
}

void StationReportPage::AskPdf() {
    const QString file =
        QFileDialog::getSaveFileName(this, QStringLiteral("Отчёт станции в PDF"),
                                     QStringLiteral("report.pdf"), QStringLiteral("PDF (*.pdf)"));
    // A cancelled dialog returns an empty name, and nothing is written.
    if (file.isEmpty())
        return;
    // Success is silent; only a reason opens a box. The two-argument arg fills both places in one
    // pass, so a "%2" inside the file name is not taken for a placeholder.
    if (const QString reason = SavePdf(file.toStdString()); !reason.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Отчёт станции"),
                             QStringLiteral("Не удалось сохранить %1: %2").arg(file, reason));
}

void StationReportPage::AskCsv() {
    const QString file =
        QFileDialog::getSaveFileName(this, QStringLiteral("Отчёт станции в CSV"),
                                     QStringLiteral("report.csv"), QStringLiteral("CSV (*.csv)"));
    if (file.isEmpty())
        return;
    // The same convention as for the PDF: an empty reason means the file was written.
    if (const QString reason = SaveCsv(file.toStdString()); !reason.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Отчёт станции"),
                             QStringLiteral("Не удалось сохранить %1: %2").arg(file, reason));
}

} // namespace vkt
