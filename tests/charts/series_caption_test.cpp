#include "charts/series_caption.h"

#include "charts/series_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vkt {
namespace {

TEST(SeriesCaption, EverySeriesHasItsOwnCaptionWithAUnitOrAThingNamed) {
    std::set<std::string_view> seen;
    for (const std::string_view name : SeriesNames) {
        const std::string_view caption = SeriesCaption(name);
        EXPECT_NE(caption, name) << name;
        EXPECT_TRUE(seen.insert(caption).second) << "two series read «" << caption << "»";
    }
    EXPECT_EQ(SeriesCaption("T1"), "T, °C (профиль)");
    EXPECT_EQ(SeriesCaption("T2"), "T, °C (вторичный)");
    EXPECT_EQ(SeriesCaption("rVa1"), "Va, м/с (скорость подъёма по профилю)");
    EXPECT_EQ(SeriesCaption("notASeries"), "notASeries");
}

} // namespace
} // namespace vkt
