#include "export/level_table.h"

#include "analysis/constants.h"
#include "analysis/thermodynamics.h"
#include "export/document_file.h"
#include "processing/wind_vector.h"
#include "store/misc_lib.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace vkt {

namespace {

constexpr std::string_view Header =
    "flight,P [hPa],H [m],T [°C],Td [°C],RH [%],theta [K],theta_e [K],mixing_ratio [g/kg],"
    "wind_dir [deg],wind_speed [m/s],u [m/s],v [m/s],marks\n";

// A measured value: the shortest text that reads back to the same single-precision
// value, the precision the level files hold.
std::string Measured(std::optional<double> value) {
    if (!value || !std::isfinite(*value))
        return {};
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, static_cast<float>(*value));
    return std::string(text, result.ptr);
}

// A derived value with the given decimals; one that rounds to zero has no minus sign.
std::string Derived(std::optional<double> value, int decimals) {
    if (!value || !std::isfinite(*value))
        return {};
    const double half = 0.5 * std::pow(10.0, -decimals);
    return FloatToStrTrim(0, decimals, std::abs(*value) < half ? 0.0 : *value);
}

struct Wind {
    std::optional<double> u, v;
};

Wind Components(const SoundingLevel& level) {
    if (!level.dir || !level.speed)
        return {};
    float u = 0, v = 0;
    WindToComponents(static_cast<float>(*level.dir), static_cast<float>(*level.speed), u, v);
    return {u, v};
}

std::string LevelLine(std::string_view role, const SoundingLevel& level, const std::string& marks) {
    const double tK = level.t + ZeroCelsius;
    std::optional<double> thetaE, mixingRatio;
    if (level.td) {
        thetaE = EquivalentPotentialTemperature(level.p, tK, *level.td + ZeroCelsius);
        mixingRatio = DewPointMixingRatio(*level.td, level.p) * 1000.0;
    }
    const Wind wind = Components(level);
    const std::string fields[] = {std::string(role),
                                  Measured(level.p),
                                  Measured(level.z),
                                  Measured(level.t),
                                  Derived(level.td, 2),
                                  Measured(level.rh),
                                  Derived(PotentialTemperature(tK, level.p), 2),
                                  Derived(thetaE, 2),
                                  Derived(mixingRatio, 3),
                                  Measured(level.dir),
                                  Measured(level.speed),
                                  Derived(wind.u, 2),
                                  Derived(wind.v, 2),
                                  marks};
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty())
            line += ',';
        line += field;
    }
    line += '\n';
    return line;
}

// The index of the level nearest in pressure to p.
std::size_t NearestLevel(const Sounding& sounding, double p) {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < sounding.levels.size(); ++i)
        if (std::abs(sounding.levels[i].p - p) < std::abs(sounding.levels[nearest].p - p))
            nearest = i;
    return nearest;
}

std::map<std::size_t, std::string> Marks(const Sounding& sounding,
                                         const SoundingAnalysis* analysis) {
    std::map<std::size_t, std::string> marks;
    if (!analysis || sounding.levels.empty())
        return marks;
    const auto mark = [&](double p, std::string_view name) {
        std::string& text = marks[NearestLevel(sounding, p)];
        if (text.find(name) != std::string::npos)
            return;
        if (!text.empty())
            text += ';';
        text += name;
    };
    for (const LevelPoint& tropopause : analysis->tropopauses)
        mark(tropopause.p, "tropopause");
    for (const MaxWind& maximum : analysis->maxWinds)
        mark(maximum.p, "max_wind");
    if (analysis->surfaceBased.lcl)
        mark(analysis->surfaceBased.lcl->p, "lcl");
    return marks;
}

} // namespace

std::string LevelTableText(std::span<const LevelTableFlight> flights) {
    std::string table(Header);
    for (const LevelTableFlight& flight : flights) {
        const auto marks = Marks(flight.sounding, flight.analysis);
        for (std::size_t i = 0; i < flight.sounding.levels.size(); ++i) {
            const auto mark = marks.find(i);
            table += LevelLine(flight.role, flight.sounding.levels[i],
                               mark == marks.end() ? std::string() : mark->second);
        }
    }
    return table;
}

void WriteLevelTable(const std::filesystem::path& table,
                     std::span<const LevelTableFlight> flights) {
    WriteDocument(table, LevelTableText(flights));
}

} // namespace vkt
