// Every non-empty chart series as DIR/<name>.csv: a header line ("x,y", "x,y,z" for the
// 3D tracks, "x,y,error" for the error bars, then ",label" where the series has labels)
// and one line per point; a null point leaves y empty.
#pragma once

#include "charts/series_catalogue.h"

#include <filesystem>

namespace vkt {

// Creates the folder when missing; each file is written whole or not at all, and one that
// cannot be written throws DocumentWriteError.
void WriteSeriesCsv(const SeriesCatalogue& catalogue, const std::filesystem::path& folder);

} // namespace vkt
