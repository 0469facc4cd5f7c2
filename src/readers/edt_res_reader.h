// The АВК-ЛОТ secondary sounding: the binary EDT level file and the binary CR? file of
// primary coordinate data (a typed record file).
#pragma once

#include "store/operator_port.h"
#include "store/sounding_store.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vkt {

// Fills SecondaryLevels and SecondaryLastWindLevel (-1 without a wind level); true when
// the whole file was read, false on any error (the complete records stay and the index
// keeps its old value). A file larger than any level file (MaxLevelFileBytes) is not
// read: InOutError names it with its size.
bool ReadEdtLevels(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file);

// Fills SecondaryCrd; true when every record was processed, false on any error
// (unopenable file, short header, a record size of 0 or below 18, too many records). A
// file that gives no coordinate, read or not, shows "Нет координат АВК-ЛОТ в файле <name>!".
bool ReadResCoordinates(SoundingStore& store, OperatorPort& port,
                        const std::filesystem::path& file);

// The warning for an EDT file that stops inside its header or a level record (its size
// past the header no whole number of records); none for a whole or an unreadable file.
std::optional<std::string> EdtCutWarning(const std::filesystem::path& file);

} // namespace vkt
