// The configuration file: an ini file named after the executable with the extension
// ".CNFG", read when the viewer starts and written when it closes. Section and key
// names match without regard to case. Read: "TYPE"/"DEF" (file kind), "OPTIONS"/
// "SmoothVAscDelay", "OPTIONS"/"TDRequest" and "OPTIONS"/"StaticMapEndpoint"; written:
// "TYPE"/"DEF" and "OPTIONS"/"TDRequest" only, so a value typed into the file by the
// operator stays as typed.
#pragma once

#include "commands/session_settings.h"

#include <filesystem>

namespace vkt {

// The executable's path with its extension replaced by (or, without one, extended by)
// ".CNFG": /opt/vkt/vktarchive gives /opt/vkt/vktarchive.CNFG.
std::filesystem::path ConfigFileName(const std::filesystem::path& executable);

// Where the configuration is kept: ConfigFileName when the executable's folder is
// writable; otherwise the same file name in the user's configuration folder
// ($XDG_CONFIG_HOME/vktarchive, else ~/.config/vktarchive), so an installed viewer
// keeps its settings.
std::filesystem::path ConfigFileLocation(const std::filesystem::path& executable);

// The settings of the file, normalised; absent keys, values that are not integers and
// a missing or unreadable file give the defaults. Never throws.
SessionSettings ReadConfiguration(const std::filesystem::path& file);

// Writes the file kind and the telemetry-period request, keeping every other key of
// the file; creates the file (and its folder) when missing. False when the file could
// not be written; never throws, so closing the viewer never fails on it.
bool WriteConfiguration(const std::filesystem::path& file, const SessionSettings& settings);

// The viewer's own settings that no other program reads (the recent flights, the window's
// place and size, the archive panel's folder): a QSettings ini file of the user,
// $XDG_CONFIG_HOME/vktarchive/ vktarchive.ini (else ~/.config/vktarchive/vktarchive.ini), looked up
// on every call.
std::filesystem::path UserSettingsFile();

// Earlier versions kept the viewer's own sections ("RECENT", "WINDOW", "ARCHIVE", in any
// letter case) in the configuration file. Moves them into the user's settings, where a key of
// the same name is not there already, and removes them from the configuration file, so
// that it holds only its own keys again; every other section stays. Does nothing when
// the file holds none of them; never throws and reports nothing.
void MoveViewerSectionsToUserSettings(const std::filesystem::path& configFile,
                                      const std::filesystem::path& userFile);

} // namespace vkt
