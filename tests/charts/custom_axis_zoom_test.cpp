#include "charts/custom_axis_zoom.h"

#include <gtest/gtest.h>

#include <string>

namespace vkt {
namespace {

// Plotting area from row 10 (top) to row 410 (bottom); elevation 0 to 80 degrees.
constexpr VerticalAxisScale kElevation{410, 10, 0, 80};

struct BandCase {
    const char* name;
    VerticalAxisScale axis;
    double startRow;
    double endRow;
    AxisRange band;
};

class CustomAxisZoom : public testing::TestWithParam<BandCase> {};

TEST_P(CustomAxisZoom, ShowsTheMarkedRowsOnTheAxis) {
    const BandCase& c = GetParam();
    const AxisRange band = ZoomBand(c.axis, c.startRow, c.endRow);
    EXPECT_NEAR(band.minimum, c.band.minimum, 1e-9);
    EXPECT_NEAR(band.maximum, c.band.maximum, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, CustomAxisZoom,
    testing::Values(BandCase{"DraggedDownwards", kElevation, 110, 310, {20, 60}},
                    BandCase{"DraggedUpwardsGivesTheSameBand", kElevation, 310, 110, {20, 60}},
                    BandCase{"WholeArea", kElevation, 10, 410, {0, 80}},
                    BandCase{"BeyondTheAreaExtrapolates", kElevation, 0, 430, {-4, 82}},
                    BandCase{"NegativeHeights", {410, 10, -2, 18}, 210, 410, {-2, 8}},
                    BandCase{"NoHeightKeepsOneRow", kElevation, 210, 210, {39.8, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CustomAxisZoomScale, AnAreaWithoutRowsGivesItsLowerValue) {
    EXPECT_DOUBLE_EQ(ValueAtRow({50, 50, 3, 9}, 20), 3);
}

} // namespace
} // namespace vkt
