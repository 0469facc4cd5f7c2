#include "ui_test_support.h"

#include "ui/app/viewer_application.h"
#include "ui/charts/chart_widget.h"

#include <QAbstractItemView>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <qcustomplot.h>

#include <cstdlib>
#include <memory>

namespace vkt::test {

void EnsureApplication() {
    if (QApplication::instance())
        return;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    new ViewerApplication(argc, argv);
}

namespace {

// Every test starts with empty settings of the user (recent flights, window geometry) in
// a folder of its own, never the user's real configuration.
class FreshUserSettings : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        folder_ = std::make_unique<TempFolder>();
        setenv("XDG_CONFIG_HOME", folder_->Path().c_str(), 1);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { folder_.reset(); }
    std::unique_ptr<TempFolder> folder_;
};

const bool freshUserSettingsInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshUserSettings);
    return true;
}();

} // namespace

ModalAnswerer::ModalAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerActiveModal(); });
    timer_.start(5);
}

void ModalAnswerer::AnswerActiveModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        texts_ << box->text();
        box->accept();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialogTitles_ << dialog->windowTitle();
        dialog->reject();
    }
}

namespace {

void Key(QWidget* target, int key, const QString& text = {},
         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Ctrl+A, Delete, then the characters one by one.
void Type(QLineEdit& field, const QString& text) {
    field.setFocus();
    Key(&field, Qt::Key_A, {}, Qt::ControlModifier);
    Key(&field, Qt::Key_Delete);
    for (const QChar c : text)
        Key(&field, 0, QString(c));
}

// Enter, with the completion list that typing opened closed first (Escape), as the
// operator does. Sent from its own turn of the event loop: a box that the dialog opens
// in answer (a file not found) is then answered by the next tick.
void PressEnterSoon(QLineEdit* field) {
    QTimer::singleShot(0, field, [field] {
        if (QCompleter* completer = field->completer();
            completer && completer->popup()->isVisible())
            Key(completer->popup(), Qt::Key_Escape);
        Key(field, Qt::Key_Return);
    });
}

// The folder's list is read in the background; Enter is pressed once it is there (or
// after about half a second), as an operator who reads the list first would.
bool FolderShown(QFileDialog& dialog) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    return model && model->rowCount(model->index(dialog.directory().absolutePath())) > 0;
}

void AnswerMessageBox(QMessageBox& box, bool confirm) {
    if (box.button(QMessageBox::Yes) && box.button(QMessageBox::No))
        box.button(confirm ? QMessageBox::Yes : QMessageBox::No)->click();
    else
        box.accept();
}

} // namespace

OperatorTyping::OperatorTyping(QStringList typed, bool confirm)
    : typed_(std::move(typed)), confirm_(confirm) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerActiveModal(); });
    timer_.start(5);
}

void OperatorTyping::AnswerActiveModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        texts_ << box->text();
        AnswerMessageBox(*box, confirm_);
        return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    auto* field = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!field) {
        if (auto* other = qobject_cast<QDialog*>(modal))
            other->reject();
        return;
    }
    if (answering_ != dialog) {
        answering_ = dialog;
        waited_ = 0;
        fields_ << field->text();
        folders_ << dialog->directory().absolutePath();
    }
    if (typed_.isEmpty()) {
        answering_ = nullptr;
        dialog->reject();
        return;
    }
    if (!FolderShown(*dialog) && ++waited_ < 100)
        return;
    if (!typedInto_) {
        Type(*field, typed_.first());
        typedInto_ = true; // Enter after the completion list has had its turn
        return;
    }
    answering_ = nullptr;
    typedInto_ = false;
    typed_.removeFirst();
    PressEnterSoon(field);
}

QCustomPlot& PlotOf(const ChartWidget& chart) {
    return *chart.PlotRect()->parentPlot();
}

int DifferentPixels(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    if (left.size() != right.size())
        return left.width() * left.height();
    int different = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            different += left.pixel(x, y) != right.pixel(x, y);
    return different;
}

void CopyFixtures(const std::string& prefix, const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(VKT_FIXTURES)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0)
            std::filesystem::copy_file(entry.path(), folder / name);
    }
}

bool WaitFor(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

} // namespace vkt::test

// Under the leak checker, the leaks inside third-party libraries listed in this folder's
// suppression file are not reported, however the test program is started.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" VKT_SOURCE_DIR "/tests/ui/lsan.supp:print_suppressions=0";
}
