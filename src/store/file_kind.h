// The file kind of a primary flight: which files make the flight and how its levels are
// read. It is the entry (filter index, from 1) of the flight dialog, the value "DEF" of
// the configuration file, the --kind of both command lines and the "kind" of the CLI's
// JSON, all the same number; the conversions below are the only place that knows it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace vkt {

enum class FileKind {
    AvkAp = 1,      // АВК-АП: TAE3 levels, RAWDATA profile
    MarlVektor = 2, // МАРЛ and Вектор: TAE03 / TAE3 levels, prof or RAW profile
    Raw = 3,        // a RAW file naming the flight, with its TU and CRD
    TuCrd = 4,      // TU and CRD only
};

inline constexpr std::array<FileKind, 4> AllFileKinds{FileKind::AvkAp, FileKind::MarlVektor,
                                                      FileKind::Raw, FileKind::TuCrd};
inline constexpr FileKind DefaultFileKind = FileKind::AvkAp;

// The kind of a flight dialog's entry; none for an index outside 1 to 4.
std::optional<FileKind> FileKindOfFilterIndex(std::int64_t index);
// The flight dialog's entry of the kind.
int FilterIndexOf(FileKind kind);

// The kind of a configuration value (or a --kind): outside 1 to 4 the default kind.
FileKind FileKindOfConfigurationValue(std::int64_t value);
int ConfigurationValueOf(FileKind kind);

// The kinds read from TAE level files (1 and 2).
bool IsLevelKind(FileKind kind);

// The secondary flight dialog has three entries: 1 АВК-АП, 2 МАРЛ and Вектор, 3 TU and
// CRD. A kind opens it on its entry (3 for kinds 3 and 4); an entry chooses a kind (3
// gives 4). An entry outside 1 to 3 chooses none.
int SecondaryEntryOf(FileKind kind);
std::optional<FileKind> FileKindOfSecondaryEntry(std::int64_t entry);

} // namespace vkt
