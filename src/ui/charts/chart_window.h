// The parts of the main window that the charts' own commands use (the context menu,
// the editor on a double click, the pictures): the session with the series and the
// flight, the charts on their pages, the operator port for messages, the status line,
// the window as the dialogs' parent and its page control for the editor's caption.
#pragma once

#include <QStringList>

#include <filesystem>
#include <functional>

class QStatusBar;
class QTabWidget;
class QWidget;

namespace vkt {

class ChartSet;
class OperatorPort;
class Session;

struct ChartWindow {
    Session& session;
    const ChartSet& charts;
    OperatorPort& port;
    QStatusBar& status;
    QWidget& frame;
    const QTabWidget& pages;
    // Saves the pictures of the pages beyond the charts (the analysis pages) into a
    // folder; returns the files written.
    std::function<QStringList(const std::filesystem::path&)> saveMorePictures;
};

} // namespace vkt
