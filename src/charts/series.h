// One chart series: its name, title, look and points.
//
// Points hold x and y compactly in two columns; everything else a point may carry is
// kept only when used: the null flag as a byte mask created with the first null point,
// z values for 3D points and error values for error bars as columns created with the
// first such point, labels and own colours sparsely by point index. A series sorted by
// x appends in constant time while x does not decrease and otherwise inserts after the
// last point with an equal or smaller x, so that equal x keep their order of adding.
#pragma once

#include "charts/series_look.h"
#include "charts/sparse_column.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vkt {

class ChartSeries {
public:
    // name: the component name (rawTH, SRSeries ...) or the run-time key (T1, tlmT1 ...);
    // title: the displayed title (equal to the name when the series has no own title).
    ChartSeries(std::string name, std::string title, SeriesSet set, SeriesOrigin origin,
                SeriesLook look);

    ChartSeries(ChartSeries&&) noexcept = default;
    ChartSeries& operator=(ChartSeries&&) noexcept = default;
    ChartSeries(const ChartSeries&) = delete;
    ChartSeries& operator=(const ChartSeries&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Title() const { return title_; }
    SeriesSet Set() const { return set_; }
    SeriesOrigin Origin() const { return origin_; }

    const SeriesLook& Look() const { return look_; }
    ChartId Chart() const { return look_.chart; }
    AxisId HorizontalAxis() const { return look_.horizontal; }
    AxisId VerticalAxis() const { return look_.vertical; }
    SeriesKind Kind() const { return look_.kind; }
    Colour SeriesColour() const { return look_.colour; }
    PointOrder Order() const { return look_.order; }

    // Changes of look at run time (the tropopause mark's colour, the chart editor).
    void SetColour(Colour colour);
    void SetLook(const SeriesLook& look); // the point order is kept as the points hold it

    void AddXY(double x, double y);
    // A point with a text label ("?!", a time) and optionally its own colour; an empty
    // label stores no label.
    void AddXY(double x, double y, std::string_view label,
               std::optional<Colour> colour = std::nullopt);
    // A null point: counted and kept in order, but not drawn; with gaps at null points
    // it breaks the line.
    void AddNull(double x, double y = 0);
    void AddErrorBar(double x, double y, double error);
    void AddXYZ(double x, double y, double z);
    // Removes all points and frees their memory; the look is kept.
    void Clear();

    int Count() const { return static_cast<int>(x_.size()); }
    bool Empty() const { return x_.empty(); }

    // Reading at an index outside 0..Count()-1 throws std::out_of_range.
    bool IsNull(int i) const;
    double XValue(int i) const;
    double YValue(int i) const;
    double ZValue(int i) const;                     // 0 for a point added without z
    double ErrorValue(int i) const;                 // 0 for a point added without error
    std::string_view Label(int i) const;            // empty when none
    std::optional<Colour> PointColour(int i) const; // none: drawn in the series colour

    // All points at once, in the series' order, for drawing and export. The null mask,
    // z and error spans are empty when no point of that kind was ever added.
    std::span<const double> XValues() const { return x_; }
    std::span<const double> YValues() const { return y_; }
    std::span<const double> ZValues() const { return z_; }
    std::span<const double> ErrorValues() const { return error_; }
    std::span<const std::uint8_t> NullMask() const { return nulls_; } // 1 = null point
    bool HasNulls() const { return nullCount_ > 0; }
    bool HasLabels() const { return !labels_.Empty(); }
    bool HasPointColours() const { return !pointColours_.Empty(); }

    // Changes with every added point, clearing and change of look, so that a widget
    // knows when to redraw.
    std::uint64_t Revision() const { return revision_; }

    // Bytes held for the points (capacity of all columns), for the memory benchmark.
    std::size_t PointMemoryBytes() const;

private:
    struct Extras {
        std::optional<double> z;
        std::optional<double> error;
        bool null = false;
    };
    int InsertPoint(double x, double y, const Extras& extras); // returns the index
    std::size_t PositionFor(double x) const;
    std::size_t CheckedIndex(int i) const;

    std::string name_;
    std::string title_;
    SeriesSet set_;
    SeriesOrigin origin_;
    SeriesLook look_;

    std::vector<double> x_;
    std::vector<double> y_;
    std::vector<double> z_;
    std::vector<double> error_;
    std::vector<std::uint8_t> nulls_;
    std::size_t nullCount_ = 0;
    SparseLabels labels_;
    SparseColumn<Colour> pointColours_;
    std::uint64_t revision_ = 0;
};

} // namespace vkt
