#include "ui/picture_file.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace vkt {
namespace {

bool Draw(QPaintDevice& device, int width, int height, const Drawing& draw) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    draw(painter, QRectF(0, 0, width, height));
    return painter.end();
}

} // namespace

bool SavePicture(const std::filesystem::path& file, int width, int height, const Drawing& draw) {
    if (width <= 0 || height <= 0)
        return false;
    const QString name = QString::fromStdString(file.string());
    const QString extension = QString::fromStdString(file.extension().string()).toLower();
    if (extension == QLatin1String(".png") || extension == QLatin1String(".jpg") ||
        extension == QLatin1String(".jpeg")) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        return Draw(image, width, height, draw) && image.save(name);
    }
    if (extension == QLatin1String(".pdf")) {
        QPdfWriter pdf(name);
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSizeF(width, height), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        return Draw(pdf, width, height, draw);
    }
    if (extension == QLatin1String(".svg")) {
        QSvgGenerator svg;
        svg.setFileName(name);
        svg.setSize(QSize(width, height));
        svg.setViewBox(QRect(0, 0, width, height));
        return Draw(svg, width, height, draw);
    }
    return false;
}

} // namespace vkt
