#include "export/level_table.h"

#include "analysis/thermodynamics.h"
#include "store/misc_lib.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vkt {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

Sounding ThreeLevels() {
    Sounding sounding;
    sounding.levels = {{1000, 150, 15, 10, 72, 270, 10},
                       {850, 1500, 5.5, std::nullopt, std::nullopt, 180, 4.5},
                       {200, 11800, -55.25, -70, 12, std::nullopt, std::nullopt}};
    return sounding;
}

// The equivalent potential temperature of the analysis, as the table writes it.
std::string ThetaE(double p, double t, double td) {
    return FloatToStrTrim(0, 2, EquivalentPotentialTemperature(p, t + 273.15, td + 273.15));
}

TEST(LevelTable, HeaderNamesTheUnitsAndEachLevelIsOneLine) {
    const Sounding sounding = ThreeLevels();
    const LevelTableFlight flights[] = {{"primary", sounding, nullptr}};
    EXPECT_THAT(
        Lines(LevelTableText(flights)),
        ElementsAre("flight,P [hPa],H [m],T [°C],Td [°C],RH [%],theta [K],theta_e [K],"
                    "mixing_ratio [g/kg],wind_dir [deg],wind_speed [m/s],u [m/s],v [m/s],marks",
                    // theta = T at 1000 hPa; w(10 °C, 1000 hPa) = 7.727 g/kg; from the west
                    "primary,1000,150,15,10.00,72,288.15," + ThetaE(1000, 15, 10) +
                        ",7.727,270,10,10.00,0.00,",
                    // no dew point: no theta_e, no mixing ratio; from the south
                    "primary,850,1500,5.5,,,291.89,,,180,4.5,0.00,4.50,",
                    "primary,200,11800,-55.25,-70.00,12,345.11," + ThetaE(200, -55.25, -70) +
                        ",0.015,,,,,"));
}

TEST(LevelTable, MarksGoOnTheNearestLevelAndBothFlightsFollowEachOther) {
    const Sounding primary = ThreeLevels();
    Sounding secondary;
    secondary.levels = {{990, 200, 14, std::nullopt, std::nullopt, std::nullopt, std::nullopt}};
    SoundingAnalysis analysis;
    analysis.tropopauses = {{205, 11700, -55}};
    analysis.maxWinds = {{200, 11800, 40, 250}, {860, 1400, 5, 180}};
    analysis.surfaceBased.lcl = LevelPoint{900, 1000, 4}; // nearer 850 than 1000 hPa
    const LevelTableFlight flights[] = {{"primary", primary, &analysis},
                                        {"secondary", secondary, nullptr}};
    const auto lines = Lines(LevelTableText(flights));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[1].ends_with(",0.00,")) << lines[1];
    EXPECT_TRUE(lines[2].ends_with(",max_wind;lcl")) << lines[2];
    EXPECT_TRUE(lines[3].ends_with(",tropopause;max_wind")) << lines[3];
    EXPECT_EQ(lines[4], "secondary,990,200,14,,,287.98,,,,,,,");
}

} // namespace
} // namespace vkt
