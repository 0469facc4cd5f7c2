// Helpers of the processing tests: a catalogue with its run-time series, and the
// points of a series in a form that gtest can compare and print.
#pragma once

#include "charts/series_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace vkt::testing_support {

inline SeriesCatalogue CatalogueWithSeries() {
    SeriesCatalogue c;
    c.CreateChartSeries();
    return c;
}

struct Point {
    double x, y;
    bool null = false;
};

inline std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << (p.null ? "null" : "") << "(" << p.x << ", " << p.y << ")";
}

inline std::vector<Point> PointsOf(const ChartSeries& s) {
    std::vector<Point> out;
    for (int i = 0; i < s.Count(); ++i)
        out.push_back({s.XValue(i), s.YValue(i), s.IsNull(i)});
    return out;
}

inline ::testing::AssertionResult
PointsNear(const ChartSeries& s, const std::vector<Point>& expected, double tolerance = 1e-9) {
    const auto actual = PointsOf(s);
    bool same = actual.size() == expected.size();
    for (std::size_t i = 0; same && i < actual.size(); ++i)
        same = actual[i].null == expected[i].null &&
               std::fabs(actual[i].x - expected[i].x) <= tolerance &&
               std::fabs(actual[i].y - expected[i].y) <= tolerance;
    if (same)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << s.Name() << " holds";
    for (const auto& p : actual)
        failure << " " << p;
    failure << "; expected";
    for (const auto& p : expected)
        failure << " " << p;
    return failure;
}

} // namespace vkt::testing_support
