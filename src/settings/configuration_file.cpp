#include "settings/configuration_file.h"

#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <optional>
#include <system_error>

namespace vkt {

namespace fs = std::filesystem;

namespace {

constexpr const char* FileKindKey = "TYPE/DEF";
constexpr const char* SmoothVAscDelayKey = "OPTIONS/SmoothVAscDelay";
constexpr const char* TdRequestKey = "OPTIONS/TDRequest";
constexpr const char* StaticMapEndpointKey = "OPTIONS/StaticMapEndpoint";

QString ToQString(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// The key as the file spells it ("type/Def"), or the canonical spelling when absent.
QString KeyAsStored(const QSettings& ini, const char* canonical) {
    const QString wanted = QString::fromLatin1(canonical);
    for (const QString& key : ini.allKeys())
        if (key.compare(wanted, Qt::CaseInsensitive) == 0)
            return key;
    return wanted;
}

std::optional<std::int64_t> ReadInteger(const QSettings& ini, const char* key) {
    const QVariant value = ini.value(KeyAsStored(ini, key));
    if (!value.isValid() || value.typeId() == QMetaType::QStringList)
        return std::nullopt; // absent, or a list ("1,2")
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok); // a 32-bit integer
    if (!ok)
        return std::nullopt;
    return number;
}

std::optional<fs::path> UserConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "vktarchive";
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute())
        return fs::path(home) / ".config" / "vktarchive";
    return std::nullopt;
}

} // namespace

fs::path ConfigFileName(const fs::path& executable) {
    fs::path file = executable;
    file.replace_extension(".CNFG");
    return file;
}

fs::path ConfigFileLocation(const fs::path& executable) {
    const fs::path beside = ConfigFileName(executable);
    const fs::path folder = beside.has_parent_path() ? beside.parent_path() : fs::path(".");
    if (QFileInfo(ToQString(folder)).isWritable())
        return beside;
    const auto user = UserConfigFolder();
    return user ? *user / beside.filename() : beside;
}

SessionSettings ReadConfiguration(const fs::path& file) {
    SessionSettings settings;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return settings;
    const QSettings ini(ToQString(file), QSettings::IniFormat);
    if (const auto kind = ReadInteger(ini, FileKindKey))
        settings.FileKind = FileKindOfConfigurationValue(*kind);
    if (const auto delay = ReadInteger(ini, SmoothVAscDelayKey))
        settings.SmoothVAscDelay = NormaliseSmoothVAscDelay(*delay);
    if (const auto request = ReadInteger(ini, TdRequestKey))
        settings.TdRequest = *request != 0;
    const QVariant endpoint = ini.value(KeyAsStored(ini, StaticMapEndpointKey));
    if (endpoint.isValid() && endpoint.typeId() != QMetaType::QStringList)
        settings.StaticMapEndpoint =
            NormaliseStaticMapEndpoint(endpoint.toString().trimmed().toStdString());
    return settings;
}

bool WriteConfiguration(const fs::path& file, const SessionSettings& settings) {
    std::error_code ec;
    if (file.has_parent_path())
        fs::create_directories(file.parent_path(), ec);
    QSettings ini(ToQString(file), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return false;
    ini.setValue(KeyAsStored(ini, FileKindKey), ConfigurationValueOf(settings.FileKind));
    ini.setValue(KeyAsStored(ini, TdRequestKey), settings.TdRequest ? 1 : 0);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

} // namespace vkt
