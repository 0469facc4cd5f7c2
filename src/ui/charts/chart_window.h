// The parts of the main window that the charts' own commands use (the context menu,
// the editor on a double click, the pictures): the session with the series and the
// flight, the charts on their pages, the operator port for messages, the status line,
// the window as the dialogs' parent and its page control for the editor's caption.
#pragma once

#include "ui/shared/saved_file.h"

#include <QStringList>

#include <filesystem>
#include <functional>
#include <vector>

class QStatusBar;
class QTabWidget;
class QWidget;

namespace vkt {

class ChartSet;
class OperatorPort;
class Session;

// A picture of a page beyond the charts: its file and how it is saved there.
struct PagePicture {
    std::filesystem::path file;
    std::function<SaveOutcome()> save;
};

struct ChartWindow {
    Session& session;
    const ChartSet& charts;
    OperatorPort& port;
    QStatusBar& status;
    QWidget& frame;
    const QTabWidget& pages;
    // The pictures of the pages beyond the charts (the analysis pages) that a save of
    // all charts into a folder writes.
    std::function<std::vector<PagePicture>(const std::filesystem::path&)> morePictures;
};

} // namespace vkt
