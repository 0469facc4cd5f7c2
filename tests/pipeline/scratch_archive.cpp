#include "scratch_archive.h"

#include "lot_binaries.h"

namespace vkt::pipeline {

namespace fs = std::filesystem;

ScratchArchive::ScratchArchive() {
    fs::copy(VKT_FIXTURES, Root(), fs::copy_options::recursive);
    fs::create_directories(Root() / "lot/DATA");
    Write(LotLevelFile, EdtBytes(LotLevels()));
    Write(LotCoordinateFile, CoordinateFileBytes(LotCoordinates()));
}

void ScratchArchive::OpenToEveryone() const {
    fs::permissions(Root(), fs::perms::all);
    for (const auto& entry : fs::recursive_directory_iterator(Root()))
        if (entry.is_directory())
            fs::permissions(entry.path(), fs::perms::all);
}

} // namespace vkt::pipeline
