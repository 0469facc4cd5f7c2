// Tick labels of narrow strips never run into each other ("-0.5.25 0.25.5"), and the
// comparison's caption names the flights and warns when they were launched on different
// days.
#include "diagram/axis_ticks.h"
#include "diagram/comparison_caption.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vkt {
namespace {

// A fixed width per character makes the expected label sizes exact and independent of any font.
double SevenPixelsACharacter(const std::string& text) {
    return 7.0 * static_cast<double>(text.size());
}

TEST(AxisTicks, LabelsFitBetweenTheirTicksAtEveryWidth) {
    const struct {
        double lower, upper;
    } ranges[] = {{-0.55, 0.55}, {-3.3, 3.3}, {-44, 44}, {-180, 180}, {0, 0.012}};
    for (const auto& range : ranges)
        for (double pixels : {40.0, 90.0, 160.0, 400.0, 1200.0}) {
            SCOPED_TRACE(std::to_string(range.upper) + " over " + std::to_string(pixels));
            const double step = TickStep(range.lower, range.upper, pixels, SevenPixelsACharacter);
            const std::vector<double> ticks = TicksOf(range.lower, range.upper, step);
            // Pixels between neighbouring ticks. For -0.55 to 0.55 over 160 pixels a step of 0.25
            // gives about 36, too little for "-0.50", which needs 35 plus the gap of 8, so
            // TickStep has to choose a coarser step.
            const double apart = step / (range.upper - range.lower) * pixels;
            for (double tick : ticks)
                EXPECT_LE(SevenPixelsACharacter(TickText(tick, step)) + 8, apart + 1e-9)
                    << TickText(tick, step);
            // Not needlessly sparse: wide strips get several labels.
            if (pixels >= 400) {
                // The fit alone could be met by a huge step with hardly any ticks; this bound
                // rules that out.
                EXPECT_GE(ticks.size(), 3u);
            }
        }
}

TEST(AxisTicks, TextsHaveTheStepsDecimalsAndNoNegativeZero) {
    EXPECT_EQ(TickText(-0.5, 0.25), "-0.50");
    EXPECT_EQ(TickText(0.25, 0.25), "0.25");
    EXPECT_EQ(TickText(20, 10), "20");
    // The tiny negative value, typical of rounding in tick arithmetic, rounds to zero and must
    // lose its sign.
    EXPECT_EQ(TickText(-1e-17, 0.1), "0.0");
    // Ticks are multiples of the step, not steps counted from the lower end, so -0.6 itself gets
    // none.
    EXPECT_EQ(TicksOf(-0.6, 0.6, 0.5), (std::vector<double>{-0.5, 0, 0.5}));
}

TEST(ComparisonCaption, NamesBothFlightsAndWarnsWhenTheirDaysDiffer) {
    const struct {
        const char* primary;
        const char* secondary;
        const char* warning; // empty: none
    } cases[] = {
        {"20090701-1200.TAE03", "20090701-1230.TAE03", ""},
        {"20090701-1200.TAE03", "20081231-0630.TAE03",
         "Внимание: выпуски разных дней (01.07.2009 и 31.12.2008)"},
        {"1.7.2009-A.TAE03", "2.7.2009-B.TAE03",
         "Внимание: выпуски разных дней (01.07.2009 и 02.07.2009)"},
        {"KN123456.789", "20081231-0630.TAE03", ""}, // no date in a name: nothing to compare
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = ComparisonCaption(c.primary, c.secondary);
        // Stops the case here if the two fixed lines are absent, since both are indexed below.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "Разности: вторичный − первичный");
        EXPECT_NE(lines[1].find(c.primary), std::string::npos);
        EXPECT_NE(lines[1].find(c.secondary), std::string::npos);
        // The warning is an optional third line; its absence compares as an empty string, so an
        // unexpected warning fails too.
        EXPECT_EQ(lines.size() > 2 ? lines[2] : "", c.warning) << c.primary << " " << c.secondary;
    }
}

} // namespace
} // namespace vkt
