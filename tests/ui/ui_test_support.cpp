#include "ui_test_support.h"

#include "ui/viewer_application.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

#include <cstdlib>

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

} // namespace vkt::test

// Under the leak checker, the leaks inside third-party libraries listed in this folder's
// suppression file are not reported, however the test program is started.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" VKT_SOURCE_DIR "/tests/ui/lsan.supp:print_suppressions=0";
}
