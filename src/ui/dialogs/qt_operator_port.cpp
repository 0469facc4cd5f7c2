#include "ui/dialogs/qt_operator_port.h"

#include "ui/dialogs/save_dialog.h"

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

void QtOperatorPort::message(std::string_view text) {
    NormalCursorWhileAsking pointer(busy_);
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, window_);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

void QtOperatorPort::error(std::string_view text) {
    NormalCursorWhileAsking pointer(busy_);
    ShowErrorBox(window_, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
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
