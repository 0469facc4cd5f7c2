#include "ui/app/viewer_application.h"

#include "ui/dialogs/qt_operator_port.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <exception>

namespace vkt {

ViewerApplication::ViewerApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Qt takes the user's locale at start; every reader and writer relies on ".".
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    // The window class on X11 and the application id on Wayland.
    setApplicationName(QStringLiteral("VKTArchive#"));
    setDesktopFileName(QStringLiteral("VKTArchive#"));
    russianQtTexts_ = InstallRussianQtTexts();
}

bool ViewerApplication::InstallRussianQtTexts() {
    auto* translator = new QTranslator(this);
    if (!translator->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return installTranslator(translator);
}

bool ViewerApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowErrorBox(activeWindow(), QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(activeWindow(), QStringLiteral("Неизвестная ошибка"));
    }
    return false;
}

} // namespace vkt
