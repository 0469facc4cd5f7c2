// A drawing saved as a picture file: PNG or JPG (an image of width x height pixels on
// white), PDF (one page of that size in points, text kept as text) or SVG, by the file's
// extension.
#pragma once

#include <QRectF>

#include <filesystem>
#include <functional>

class QPainter;

namespace vkt {

using Drawing = std::function<void(QPainter& painter, QRectF bounds)>;

// False for another extension or a file that could not be written.
bool SavePicture(const std::filesystem::path& file, int width, int height, const Drawing& draw);

} // namespace vkt
