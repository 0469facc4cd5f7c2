/*
 * Docks the archive panel into the main window and turns its requests into flight loads. A primary
 * load goes straight to PrimaryFlightOpener. A secondary load runs the ordinary menu command, with
 * the answers to its file dialogs laid ready beforehand. InstallArchivePanel also adds the menu
 * action and keeps the panel's visibility in the settings file.
 */
#include "ui/archive/archive_window.h"

#include "archive/archive_entry.h"
#include "archive/scan_cache.h"
#include "commands/session.h"
#include "flights/coordinate_files.h"
#include "flights/flight_files.h"
#include "ui/app/main_menu.h"
#include "ui/app/primary_flight_opener.h"
#include "ui/archive/archive_panel.h"
#include "ui/dialogs/qt_operator_port.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>

namespace vkt {

namespace {

const QString kShownKey = QStringLiteral("ARCHIVE/Shown");

struct SecondaryLoad {
    Command command;
    int entry; // of the first dialog
};

// Picks the command that loads this kind as the secondary flight, and the entry to choose in its
// first dialog.
SecondaryLoad SecondaryLoadOf(FlightKind kind) {
    switch (kind) {
    case FlightKind::AvkMKn:
        return {Command::SecondaryM, 1};
    case FlightKind::AvkLotEdt:
        return {Command::SecondaryLot, 1};
    default: // "Вторичный" on the entry of the flight's kind
        // The optional is dereferenced unchecked, so a kind without a primary file kind needs a
        // case of its own above.
        return {Command::Secondary, SecondaryEntryOf(*PrimaryFileKind(kind))};
    }
}

void OpenFlight(const ArchiveWindow& window, PrimaryFlightOpener& tools,
                const ArchiveEntry& entry) {
    // A kind without a primary file kind is loaded as the secondary flight, even when the primary
    // one was asked for.
    if (const auto kind = PrimaryFileKind(entry.kind))
        tools.OpenPrimary(entry.mainFile, *kind);
    else
        OpenSecondaryFlight(window, entry);
}

} // namespace

void OpenSecondaryFlight(const ArchiveWindow& window, const ArchiveEntry& entry) {
    const SecondaryLoad load = SecondaryLoadOf(entry.kind);
    // Checked before any answer is preset, so a refused load leaves nothing waiting in the port.
    if (!window.session.CanRun(load.command)) {
        window.frame.statusBar()->showMessage(
            QStringLiteral("Вторичный выпуск открывается после первичного"), 5000);
        return;
    }
    // The answers must be in place before runCommand, in the order the dialogs ask: the main file
    // first, then for AvkLotEdt the coordinate file. If no coordinate file is found, no second
    // answer is preset.
    window.port.AnswerNextDialog({{entry.mainFile}, load.entry});
    if (entry.kind == FlightKind::AvkLotEdt)
        if (const auto coordinates = FirstCoordinateFile(entry.mainFile))
            window.port.AnswerNextDialog({{*coordinates}, 1});
    window.runCommand(load.command);
    window.port.ForgetPresetAnswers(); // a command that stopped early leaves none behind
}

ArchivePanel* InstallArchivePanel(const ArchiveWindow& window, PrimaryFlightOpener& tools,
                                  const std::filesystem::path& configFile) {
    auto* panel = new ArchivePanel(configFile, DefaultScanCacheFile(), &window.frame);
    window.frame.addDockWidget(Qt::BottomDockWidgetArea, panel);
    const QString ini = QString::fromStdString(configFile.string());
    // Restored before visibilityChanged is connected below, so this call does not write the
    // setting back. Without a stored value the panel starts hidden.
    panel->setVisible(QSettings(ini, QSettings::IniFormat).value(kShownKey, false).toBool());

    auto* show = new QAction(QStringLiteral("Архив..."), panel);
    show->setStatusTip(QStringLiteral("Все выпуски архива"));
    QMenu* flights = window.menu.Item("idAscnt1").menu();
    flights->insertAction(&window.menu.Item("idExportTraj"), show);
    QObject::connect(show, &QAction::triggered, panel, [panel] {
        panel->show();
        panel->raise();
    });
    // Kept when the operator shows or closes it, not when the window closes.
    QObject::connect(panel, &QDockWidget::visibilityChanged, panel,
                     [&frame = window.frame, ini](bool shown) {
                         if (frame.isVisible())
                             QSettings(ini, QSettings::IniFormat).setValue(kShownKey, shown);
                     });
    // The lambda copies ArchiveWindow, but the copy still holds references, and tools is captured
    // by reference too. All these objects must therefore outlive the panel, whose end also ends
    // the connections.
    QObject::connect(
        panel, &ArchivePanel::OpenPrimaryRequested, panel,
        [window, &tools](const ArchiveEntry& entry) { OpenFlight(window, tools, entry); });
    QObject::connect(panel, &ArchivePanel::OpenSecondaryRequested, panel,
                     [window](const ArchiveEntry& entry) { OpenSecondaryFlight(window, entry); });
    return panel;
}

} // namespace vkt
