// The main window's place and size, kept from one run to the next in the user's settings
// ("WINDOW"/"Geometry"): restored when the keeper is made, saved when the window closes.
#pragma once

#include <QObject>

#include <filesystem>

class QWidget;

namespace vkt {

class WindowGeometryKeeper : public QObject {
    Q_OBJECT
public:
    WindowGeometryKeeper(QWidget& window, std::filesystem::path settingsFile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Restore();
    void Save();

    QWidget& window_;
    std::filesystem::path settingsFile_;
};

} // namespace vkt
