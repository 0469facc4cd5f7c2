/*
 * Writes the given flights into one text file chosen by the user and reports the outcome.
 * ExportIgra2StationFile asks for the target, Written does the work and turns exceptions into an
 * error text, and a message box then gives the count and the flights left out. An empty table, a
 * dismissed dialog or a failed write ends the export early, with the status label unchanged.
 */
#include "ui/archive/igra2_station_export.h"

#include "export/document_file.h"
#include "report/archive_station_file.h"
#include "ui/dialogs/save_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace vkt {

namespace {

const QString kTitle = QStringLiteral("Экспорт IGRA 2");

// The switch has no default label, so a compiler can warn when a new cause lacks a case. Such a
// value falls through to the flight's own reason text.
QString RussianReason(const LeftOutFlight& flight) {
    switch (flight.cause) {
    case LeftOutCause::NotAFlight:
        return QStringLiteral("не открывается как выпуск (нет даты выпуска)");
    case LeftOutCause::Unreadable:
        return QString::fromStdString(flight.reason); // the error box's own text
    case LeftOutCause::NoLevels:
        return QStringLiteral("нет обработанных уровней");
    case LeftOutCause::NoStationIndex:
        return QStringLiteral("нет индекса станции ВМО");
    case LeftOutCause::NoLaunchTime:
        return QStringLiteral("нет даты и времени выпуска");
    case LeftOutCause::TooManyLevels:
        return QStringLiteral("больше 9999 уровней");
    }
    return QString::fromStdString(flight.reason);
}

// Each line starts with its line break, so the result can be appended directly to a heading.
QString LeftOutLines(const StationFileExport& result) {
    QString lines;
    for (const LeftOutFlight& flight : result.leftOut)
        lines += QStringLiteral("\n%1: %2")
                     .arg(QString::fromStdString(flight.name), RussianReason(flight));
    return lines;
}

// The file written whole, or an error text; the cursor is busy while the flights load.
std::optional<StationFileExport> Written(const std::vector<ArchiveEntry>& shown,
                                         const std::filesystem::path& target, QString& error) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<StationFileExport> result;
    // On an exception result stays empty and error holds the text. That is how the caller tells a
    // failure from an export that ran but wrote no flight.
    try {
        result = WriteArchiveStationFile(shown, target);
    } catch (const DocumentWriteError& failure) {
        error = QString::fromStdString(RussianWriteFailure(failure));
    } catch (const std::exception& failure) {
        error = QStringLiteral("Не удалось сохранить %1: %2")
                    .arg(QString::fromStdString(target.string()), failure.what());
    }
    // Override cursors form a stack, so the one set above needs exactly one restore. Both handlers
    // fall through to here, and the cursor is back before the caller opens a message box.
    QApplication::restoreOverrideCursor();
    return result;
}

} // namespace

void ExportIgra2StationFile(QWidget* parent, const std::vector<ArchiveEntry>& shown,
                            QLabel& status) {
    if (shown.empty()) {
        QMessageBox::information(parent, kTitle, QStringLiteral("Таблица не показывает выпусков"));
        return;
    }
    FileDialogRequest request;
    request.title = kTitle.toStdString();
    request.filters = {{"IGRA 2", "*.txt"}};
    request.fileName = "igra2-data.txt";
    request.defaultExt = "txt";
    request.save = true;
    const std::optional<FileDialogAnswer> answer = ChooseTargetFile(parent, request);
    if (!answer)
        return;
    // This refers into answer, which therefore has to live as long as target is used.
    const std::filesystem::path& target = answer->files.front();
    QString error;
    const std::optional<StationFileExport> result = Written(shown, target, error);
    if (!result) {
        QMessageBox::warning(parent, kTitle, error);
        return;
    }
    const QString file = QString::fromStdString(target.string());
    // With 3 soundings written and 2 flights left out, the label says 3, and the box adds a line
    // for each of the 2.
    QString text =
        result->written == 0
            ? QStringLiteral("Ни один выпуск не записан, файл %1 не создан").arg(file)
            : QStringLiteral("Записано зондирований: %1 в %2").arg(result->written).arg(file);
    // The label is set before the list of left-out flights is appended, so it stays at one line.
    status.setText(text);
    if (!result->leftOut.empty())
        text += QStringLiteral("\nПропущены выпуски:") + LeftOutLines(*result);
    // An export that wrote nothing is shown as a warning, although no exception was raised.
    if (result->written == 0)
        QMessageBox::warning(parent, kTitle, text);
    else
        QMessageBox::information(parent, kTitle, text);
}

} // namespace vkt
