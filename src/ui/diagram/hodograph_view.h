// The hodograph: the wind components u (east) against v (north) of the primary flight
// (solid) and the secondary (dashed), each segment in the colour of its height band,
// with rings every 10 m/s, the compass points С, В, Ю, З at the outer ring and the
// heights (km) where the traces enter each band, placed so that no two texts overlap. Small on the
// diagram page; a double click (or the page's button) shows it enlarged in a window of its own.
#pragma once

#include "analysis/sounding.h"
#include "ui/shared/saved_file.h"

#include <QWidget>

#include <filesystem>
#include <utility>
#include <vector>

namespace vkt {

class HodographView : public QWidget {
    Q_OBJECT
public:
    explicit HodographView(QWidget* parent = nullptr);

    void SetSoundings(const Sounding* primary, const Sounding* secondary);
    const Sounding* Primary() const { return primary_; }
    const Sounding* Secondary() const { return secondary_; }

    // The hodograph into a rectangle of any paint device.
    void Render(QPainter& painter, QRectF bounds) const;
    // With the charts' footer line below it (none when empty).
    SaveOutcome SaveImage(const std::filesystem::path& file, int width, int height,
                          const QString& footer = {}) const;

    // The texts drawn in bounds and their boxes, in the widget's font (for the tests).
    std::vector<std::pair<QString, QRectF>> TextsIn(QRectF bounds) const;

    // Where the primary flight's level is drawn in bounds (for the tests); the null
    // point when the level has no wind.
    QPointF PixelOfLevel(int level, QRectF bounds) const;

signals:
    void EnlargeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const Sounding* primary_ = nullptr;
    const Sounding* secondary_ = nullptr;
};

// Shows the hodograph of the same soundings enlarged, in a window that lives until it is
// closed; returns the enlarged view (the caller gives it new soundings as they change).
HodographView* ShowEnlargedHodograph(QWidget* parent, const HodographView& hodograph);

} // namespace vkt
