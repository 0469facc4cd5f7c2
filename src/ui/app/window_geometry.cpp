/*
 * Reads the window's saved geometry once at construction and writes it back at each close event,
 * which it sees through an event filter on the window.
 */
#include "ui/app/window_geometry.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>

namespace vkt {
namespace {
const QString kGeometryKey = QStringLiteral("WINDOW/Geometry");
} // namespace

WindowGeometryKeeper::WindowGeometryKeeper(QWidget& window, std::filesystem::path settingsFile)
    : QObject(&window), window_(window), settingsFile_(std::move(settingsFile)) {
    window_.installEventFilter(this);
    Restore();
}

bool WindowGeometryKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Close)
        Save();
    // False lets the close event go on to the window, whose own handler runs after the save.
    return false;
}

void WindowGeometryKeeper::Restore() {
    const QSettings ini(QString::fromStdString(settingsFile_.string()), QSettings::IniFormat);
    const QByteArray geometry = ini.value(kGeometryKey).toByteArray();
    // Without a saved value the window keeps its default place and size.
    if (!geometry.isEmpty())
        window_.restoreGeometry(geometry);
}

void WindowGeometryKeeper::Save() {
    QSettings ini(QString::fromStdString(settingsFile_.string()), QSettings::IniFormat);
    ini.setValue(kGeometryKey, window_.saveGeometry());
    ini.sync();
}

} // namespace vkt
