// The application object of the viewer: "." as the decimal separator of all number
// formatting and parsing, Qt's own texts in Russian, the window class name, and the
// application-wide error handler: an error that no command caught is shown in the
// error box and the program goes on.
#pragma once

#include <QApplication>

namespace vkt {

class ViewerApplication : public QApplication {
    Q_OBJECT
public:
    ViewerApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Whether Qt's Russian translations were found and installed.
    bool RussianQtTexts() const { return russianQtTexts_; }

private:
    bool InstallRussianQtTexts();

    bool russianQtTexts_ = false;
};

} // namespace vkt
