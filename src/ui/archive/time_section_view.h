// The archive panel's page «Разрез»: a time-height section of the flights the table
// shows, the launch across and pressure (or height) up. Temperature as filled colour with
// labelled isotherms every 10 °C, or relative humidity with lines every 20 %; wind barbs
// of the standard surfaces; the first tropopause as a line. Between two flights further
// apart than twice the usual interval the section is left blank: the missing flights are
// a gap, not an interpolation.
#pragma once

#ifndef Q_MOC_RUN
#include "archive/archive_entry.h"
#include "archive/standard_surfaces.h"
#endif

#include <QImage>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QComboBox;

namespace vkt {

enum class SectionQuantity { Temperature, Humidity };
enum class SectionAxis { Pressure, Height };

class TimeSectionView : public QWidget {
    Q_OBJECT
public:
    explicit TimeSectionView(QWidget* parent = nullptr);

    // The dated flights that reach a standard surface, in launch order.
    void SetEntries(const std::vector<ArchiveEntry>& entries);
    void SetQuantity(SectionQuantity quantity);
    void SetAxis(SectionAxis axis);

    std::size_t Flights() const { return columns_.size(); }
    // Whether the section has a value at the pixel (false in a gap), as the fill draws it.
    bool Filled(QPoint pixel) const;
    QRect PlotRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // One flight: its launch (days) and its values at the standard surfaces.
    struct Column {
        double day = 0;
        std::array<std::optional<double>, StandardSurfaceCount> value, z, u, v;
        std::optional<double> tropopausePressure, tropopauseHeight;
    };

    double YOf(double vertical) const;   // pixel row of a pressure or height
    double VerticalAt(double row) const; // the pressure or height of a pixel row
    double XOf(double day) const;
    std::optional<double> ValueAt(double day, double vertical) const;
    std::optional<double> ColumnValue(const Column& column, double vertical) const;
    void Rebuild();
    void PaintAxes(QPainter& painter) const;
    void PaintContours(QPainter& painter) const;
    void PaintBarbs(QPainter& painter) const;
    void PaintTropopause(QPainter& painter) const;

    std::vector<ArchiveEntry> entries_;
    std::vector<Column> columns_;
    double gapDays_ = 1;
    SectionQuantity quantity_ = SectionQuantity::Temperature;
    SectionAxis axis_ = SectionAxis::Pressure;
    QImage fill_;
    std::vector<std::vector<std::optional<double>>> samples_; // the fill's grid for contours
};

// The page: the section with its two choices above it.
class TimeSectionPage : public QWidget {
    Q_OBJECT
public:
    explicit TimeSectionPage(QWidget* parent = nullptr);
    TimeSectionView& Section() const { return *section_; }
    QComboBox& Quantity() const { return *quantity_; }
    QComboBox& Axis() const { return *axis_; }

private:
    TimeSectionView* section_;
    QComboBox* quantity_;
    QComboBox* axis_;
};

} // namespace vkt
