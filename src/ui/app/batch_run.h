// What the runs of the viewer without a window (--export-charts, --report) share: the
// answers to the modal boxes, a scratch copy of the configuration, settings of the user
// of their own, and the primary flight opened as the open dialog would open it.
#pragma once

#include "ui/app/main_window.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QTimer>

#include <QCommandLineOption>

#include <filesystem>
#include <string_view>

class QCommandLineParser;

namespace vkt {

// Whether the arguments hold the long option, as "--name" or "--name=VALUE".
bool HasLongOption(int argc, char** argv, std::string_view name);

// The option --kind N (the file kind 1-4 of the primary flight) of a run without a window.
QCommandLineOption BatchKindOption();

// Answers the modal boxes of a run without a window: the text of a message box goes to
// standard error, every other dialog is cancelled.
class BatchModalAnswerer {
public:
    BatchModalAnswerer();

private:
    QTimer timer_;
};

// While it lives, the viewer's own settings of the user (recent flights, window geometry,
// the archive panel) are looked for in the scratch folder, so that the run changes none.
class BatchUserSettings {
public:
    explicit BatchUserSettings(const QTemporaryDir& scratch);
    ~BatchUserSettings();
    BatchUserSettings(const BatchUserSettings&) = delete;
    BatchUserSettings& operator=(const BatchUserSettings&) = delete;

private:
    bool wasSet_;
    QByteArray saved_;
};

// The window of a run without a window, of the size of the exported pictures, on a copy
// of the configuration and settings of the user of its own in a scratch folder (so that
// the run changes nothing of the viewer's, neither its recent flights nor its geometry),
// its modal boxes answered, and the primary flight of the command line (its one
// positional argument) opened with the file kind of the option kind when given (brought
// into range as the configuration's is) or else with the kind of its extension.
class BatchWindow {
public:
    BatchWindow(const std::filesystem::path& configFile, const QCommandLineParser& parser,
                const QCommandLineOption& kind);

    MainWindow& Window() { return window_; }

private:
    QTemporaryDir scratch_;
    BatchUserSettings ownSettings_;
    BatchModalAnswerer answerer_;
    MainWindow window_;
};

} // namespace vkt
