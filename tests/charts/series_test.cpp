#include "charts/series.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace vkt {
namespace {

ChartSeries MakeSeries(PointOrder order) {
    SeriesLook look;
    look.order = order;
    look.colour = colours::Red;
    return ChartSeries("T1", "T1", SeriesSet::Primary, SeriesOrigin::RunTime, look);
}

std::vector<std::pair<double, double>> Points(const ChartSeries& s) {
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < s.Count(); ++i)
        out.emplace_back(s.XValue(i), s.YValue(i));
    return out;
}

using XY = std::vector<std::pair<double, double>>;

struct OrderCase {
    const char* what;
    PointOrder order;
    XY added;
    XY held;
};

class SeriesPointOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(SeriesPointOrder, HoldsPointsInItsOrder) {
    const auto& c = GetParam();
    auto s = MakeSeries(c.order);
    for (const auto& [x, y] : c.added)
        s.AddXY(x, y);
    EXPECT_EQ(Points(s), c.held);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeriesPointOrder,
                         testing::Values(
                             // A temperature profile whose height falls back between two levels
                             // stays in input order, as does a looping trajectory.
                             OrderCase{"profile turning back",
                                       PointOrder::Insertion,
                                       {{15, 0.1}, {12, 0.3}, {12.5, 0.25}, {13, 0.2}},
                                       {{15, 0.1}, {12, 0.3}, {12.5, 0.25}, {13, 0.2}}},
                             OrderCase{"out of order x reordered",
                                       PointOrder::SortedByX,
                                       {{3, 30}, {1, 10}, {2, 20}, {0, 0}},
                                       {{0, 0}, {1, 10}, {2, 20}, {3, 30}}},
                             // Equal x keep the order of adding, also when inserted in the middle.
                             OrderCase{"equal x stable",
                                       PointOrder::SortedByX,
                                       {{1, 1}, {3, 3}, {1, 2}, {1, 3}, {3, 4}, {2, 5}},
                                       {{1, 1}, {1, 2}, {1, 3}, {2, 5}, {3, 3}, {3, 4}}},
                             OrderCase{"non decreasing x appended",
                                       PointOrder::SortedByX,
                                       {{0, 5}, {0, 6}, {1, 7}, {2, 8}},
                                       {{0, 5}, {0, 6}, {1, 7}, {2, 8}}}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (auto& ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

// The extras of a point (label, own colour, null flag, z, error) must move with it when
// a sorted series inserts a point before it.
TEST(SeriesSortedInsertion, PointExtrasMoveWithTheirPoints) {
    auto s = MakeSeries(PointOrder::SortedByX);
    s.AddXY(10, 1, "ten", colours::Maroon);
    s.AddNull(20, 2);
    s.AddXY(30, 3, "thirty");
    s.AddXY(5, 0.5);                     // before all
    s.AddXY(25, 2.5, "", colours::Blue); // between the null and "thirty"

    ASSERT_EQ(s.Count(), 5);
    EXPECT_EQ(s.XValue(0), 5);
    EXPECT_EQ(s.Label(0), "");
    EXPECT_FALSE(s.PointColour(0));
    EXPECT_EQ(s.Label(1), "ten");
    EXPECT_EQ(s.PointColour(1), colours::Maroon);
    EXPECT_TRUE(s.IsNull(2));
    EXPECT_EQ(s.XValue(2), 20);
    EXPECT_FALSE(s.IsNull(3));
    EXPECT_EQ(s.PointColour(3), colours::Blue);
    EXPECT_EQ(s.Label(3), "");
    EXPECT_EQ(s.Label(4), "thirty");
    EXPECT_FALSE(s.PointColour(4));
}

TEST(SeriesSortedInsertion, LateColumnsFillEarlierPointsAndMoveAlong) {
    auto s = MakeSeries(PointOrder::SortedByX);
    s.AddXY(1, 1);
    s.AddXYZ(3, 3, 30);
    s.AddErrorBar(2, 2, 0.5);
    ASSERT_EQ(s.Count(), 3);
    EXPECT_EQ(s.ZValue(0), 0);
    EXPECT_EQ(s.ZValue(1), 0); // the error bar came without z
    EXPECT_EQ(s.ZValue(2), 30);
    EXPECT_EQ(s.ErrorValue(1), 0.5);
    EXPECT_EQ(s.ErrorValue(2), 0);
    EXPECT_EQ(s.ZValues().size(), 3u);
    EXPECT_EQ(s.ErrorValues().size(), 3u);
}

TEST(SeriesNullPoints, AreCountedKeptInOrderAndMasked) {
    auto s = MakeSeries(PointOrder::Insertion);
    s.AddXY(1, 1);
    EXPECT_FALSE(s.HasNulls());
    EXPECT_TRUE(s.NullMask().empty());
    s.AddNull(2);
    s.AddXY(3, 3);
    ASSERT_EQ(s.Count(), 3);
    EXPECT_TRUE(s.HasNulls());
    EXPECT_EQ(std::vector<std::uint8_t>(s.NullMask().begin(), s.NullMask().end()),
              (std::vector<std::uint8_t>{0, 1, 0}));
    EXPECT_TRUE(s.IsNull(1));
    EXPECT_EQ(s.XValue(1), 2);
    EXPECT_EQ(s.YValue(1), 0);
}

TEST(SeriesPoints, SpansShowAllPointsAtOnce) {
    auto s = MakeSeries(PointOrder::SortedByX);
    s.AddXY(2, 20);
    s.AddXY(1, 10);
    ASSERT_EQ(s.XValues().size(), 2u);
    EXPECT_EQ(s.XValues()[0], 1);
    EXPECT_EQ(s.YValues()[1], 20);
}

TEST(SeriesPoints, IndexOutsideThePointsThrows) {
    auto s = MakeSeries(PointOrder::Insertion);
    s.AddXY(1, 1);
    for (int i : {-1, 1}) {
        EXPECT_THROW(s.XValue(i), std::out_of_range) << i;
        EXPECT_THROW(s.YValue(i), std::out_of_range) << i;
        EXPECT_THROW(s.IsNull(i), std::out_of_range) << i;
        EXPECT_THROW(s.Label(i), std::out_of_range) << i;
        EXPECT_THROW(s.PointColour(i), std::out_of_range) << i;
        EXPECT_THROW(s.ZValue(i), std::out_of_range) << i;
        EXPECT_THROW(s.ErrorValue(i), std::out_of_range) << i;
    }
}

TEST(SeriesClear, RemovesPointsAndTheirMemoryButKeepsTheLook) {
    auto s = MakeSeries(PointOrder::SortedByX);
    for (int i = 0; i < 1000; ++i)
        s.AddXY(i % 7, i, "l", colours::Blue);
    s.AddNull(1);
    s.AddXYZ(1, 2, 3);
    s.Clear();
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(s.PointMemoryBytes(), MakeSeries(PointOrder::SortedByX).PointMemoryBytes());
    EXPECT_FALSE(s.HasNulls());
    EXPECT_FALSE(s.HasLabels());
    EXPECT_TRUE(s.ZValues().empty());
    EXPECT_EQ(s.SeriesColour(), colours::Red);
    EXPECT_EQ(s.Order(), PointOrder::SortedByX);
    s.AddXY(4, 4, "again");
    EXPECT_EQ(s.Label(0), "again");
}

TEST(SeriesRevision, ChangesWithEveryModification) {
    auto s = MakeSeries(PointOrder::Insertion);
    std::uint64_t last = s.Revision();
    const auto changed = [&] {
        const bool different = s.Revision() != last;
        last = s.Revision();
        return different;
    };
    s.AddXY(1, 1);
    EXPECT_TRUE(changed());
    s.AddXY(1, 1, "?!", colours::Maroon);
    EXPECT_TRUE(changed());
    s.AddNull(2);
    EXPECT_TRUE(changed());
    s.AddErrorBar(1, 1, 1);
    EXPECT_TRUE(changed());
    s.AddXYZ(1, 1, 1);
    EXPECT_TRUE(changed());
    s.SetColour(colours::Purple);
    EXPECT_TRUE(changed());
    s.Clear();
    EXPECT_TRUE(changed());
    EXPECT_EQ(s.Count(), 0);
    EXPECT_FALSE(changed());
}

TEST(SeriesLookChange, KeepsThePointOrderThePointsAreHeldIn) {
    auto s = MakeSeries(PointOrder::SortedByX);
    auto look = s.Look();
    look.order = PointOrder::Insertion;
    look.colour = colours::Teal;
    s.SetLook(look);
    EXPECT_EQ(s.SeriesColour(), colours::Teal);
    s.AddXY(2, 2);
    s.AddXY(1, 1);
    EXPECT_EQ(s.XValue(0), 1);
}

} // namespace
} // namespace vkt
