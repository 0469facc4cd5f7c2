#include "ui/dialogs/qt_operator_port.h"

#include "ui/dialogs/save_dialog.h"
#include "ui/shared/path_text.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>

namespace vkt {

QString ApplicationTitle() {
    return QStringLiteral("Архив ЛОТ RIZORAV - АЭ");
}

void ShowErrorBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

class QtOperatorPort::NormalCursorWhileAsking {
public:
    explicit NormalCursorWhileAsking(bool busy) : busy_(busy) {
        if (busy_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~NormalCursorWhileAsking() {
        if (busy_)
            QApplication::restoreOverrideCursor();
    }
    NormalCursorWhileAsking(const NormalCursorWhileAsking&) = delete;
    NormalCursorWhileAsking& operator=(const NormalCursorWhileAsking&) = delete;

private:
    bool busy_;
};

QtOperatorPort::QtOperatorPort(QWidget* window) : window_(window), dialog_(window) {}

QtOperatorPort::~QtOperatorPort() {
    busy(false);
}

namespace {

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ShowMessageBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

} // namespace

QString FileMessageText(std::string_view text, const FileFinding& finding) {
    return Utf8(text) + QLatin1Char('\n') + PathText(finding.file) + QStringLiteral(": ") +
           QString::fromStdString(finding.found);
}

void QtOperatorPort::message(std::string_view text) {
    NormalCursorWhileAsking pointer(busy_);
    ShowMessageBox(window_, Utf8(text));
}

void QtOperatorPort::fileMessage(std::string_view text, const FileFinding& finding) {
    NormalCursorWhileAsking pointer(busy_);
    ShowMessageBox(window_, FileMessageText(text, finding));
}

void QtOperatorPort::error(std::string_view text) {
    NormalCursorWhileAsking pointer(busy_);
    ShowErrorBox(window_, Utf8(text));
}

std::optional<FileDialogAnswer> QtOperatorPort::chooseFile(const FileDialogRequest& request) {
    if (!presets_.empty()) {
        FileDialogAnswer answer = std::move(presets_.front());
        presets_.pop_front();
        return answer;
    }
    NormalCursorWhileAsking pointer(busy_);
    if (request.save)
        return ChooseTargetFile(window_, request);
    return dialog_.Choose(request);
}

void QtOperatorPort::busy(bool on) {
    if (on == busy_)
        return;
    busy_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace vkt
