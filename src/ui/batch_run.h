// What the runs of the viewer without a window (--export-charts, --report) share: the
// answers to the modal boxes, a scratch copy of the configuration, settings of the user
// of their own, and the primary flight opened as the open dialog would open it.
#pragma once

#include <QByteArray>
#include <QTimer>

#include <filesystem>
#include <optional>

class QTemporaryDir;

namespace vkt {

class MainWindow;

// Answers the modal boxes of a run without a window: the text of a message box goes to
// standard error, every other dialog is cancelled.
class BatchModalAnswerer {
public:
    BatchModalAnswerer();

private:
    QTimer timer_;
};

// The configuration copied into the scratch folder, so that the run changes nothing of
// the viewer's.
std::filesystem::path ScratchConfiguration(const QTemporaryDir& scratch,
                                           const std::filesystem::path& configFile);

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

// Opens the flight as the primary flight, with the file kind given (brought into range
// as the configuration's is) or else the kind of its extension.
void OpenPrimaryForBatch(MainWindow& window, const std::filesystem::path& flight,
                         std::optional<int> fileKind);

} // namespace vkt
