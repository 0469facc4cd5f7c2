#include "ui/dialogs/save_folder.h"

#include "settings/configuration_file.h"
#include "store/misc_lib.h"
#include "ui/shared/path_text.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace vkt {
namespace {

const QString kSaveFolderKey = QStringLiteral("save/folder");

QSettings UserSettings() {
    return QSettings(PathText(UserSettingsFile()), QSettings::IniFormat);
}

bool IsFolder(const QString& folder) {
    return !folder.isEmpty() && QDir(folder).exists();
}

QString FirstFolder(SavedFile kind) {
    const QStandardPaths::StandardLocation preferred = kind == SavedFile::Picture
                                                           ? QStandardPaths::PicturesLocation
                                                           : QStandardPaths::DocumentsLocation;
    for (const QStandardPaths::StandardLocation location :
         {preferred, QStandardPaths::DocumentsLocation})
        if (const QString folder = QStandardPaths::writableLocation(location); IsFolder(folder))
            return folder;
    return QDir::homePath();
}

} // namespace

std::filesystem::path SaveFolder(SavedFile kind) {
    const QString remembered = UserSettings().value(kSaveFolderKey).toString();
    return (IsFolder(remembered) ? remembered : FirstFolder(kind)).toStdString();
}

QString ProposedSavePath(SavedFile kind, const QString& fileName) {
    return QDir(PathText(SaveFolder(kind))).filePath(fileName);
}

void RememberSaveFolder(const std::filesystem::path& folder) {
    if (!folder.empty())
        UserSettings().setValue(kSaveFolderKey, PathText(folder));
}

QString FlightFileName(const std::string& primaryFileName, const QString& what) {
    const std::string stem = FileNameNoExt(primaryFileName);
    if (stem.empty())
        return what;
    return QString::fromStdString(stem) + QLatin1Char('_') + what;
}

} // namespace vkt
