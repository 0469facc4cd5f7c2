#include "cli/analysis_csv.h"

#include "export/document_file.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace vkt {

namespace {

// The rows of one flight: "flight,quantity,value,unit", quantities named by JSON path.
class CsvRows {
public:
    CsvRows(std::string& text, std::string_view flight) : text_(text), flight_(flight) {}

    void Row(std::string_view quantity, std::optional<double> value, std::string_view unit) {
        text_ += flight_;
        text_ += ',';
        text_ += prefix_;
        text_ += quantity;
        text_ += ',';
        if (value) {
            char digits[32];
            text_.append(digits, std::to_chars(digits, digits + sizeof digits, *value).ptr);
        }
        text_ += ',';
        text_ += unit;
        text_ += '\n';
    }
    // Rows named below path ("parcels.mixedLayer.") while the returned guard lives.
    class Scope {
    public:
        Scope(CsvRows& rows, std::string_view path) : rows_(rows), length_(rows.prefix_.size()) {
            rows_.prefix_ += path;
            rows_.prefix_ += '.';
        }
        ~Scope() { rows_.prefix_.resize(length_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CsvRows& rows_;
        std::size_t length_;
    };
    Scope Below(std::string_view path) { return Scope(*this, path); }

private:
    std::string& text_;
    std::string_view flight_;
    std::string prefix_;
};

void PointRows(CsvRows& rows, std::string_view name, const std::optional<LevelPoint>& point) {
    const auto scope = rows.Below(name);
    rows.Row("p", point ? std::optional(point->p) : std::nullopt, "hPa");
    rows.Row("z", point ? std::optional(point->z) : std::nullopt, "gpm");
    rows.Row("t", point ? std::optional(point->t) : std::nullopt, "°C");
}

void ParcelRows(CsvRows& rows, std::string_view name, const ParcelResult& parcel) {
    const auto scope = rows.Below(name);
    PointRows(rows, "lcl", parcel.lcl);
    PointRows(rows, "lfc", parcel.lfc);
    PointRows(rows, "el", parcel.el);
    rows.Row("cape", parcel.cape, "J/kg");
    rows.Row("cin", parcel.cin, "J/kg");
    rows.Row("liftedIndex", parcel.liftedIndex, "°C");
}

template <class Item, class Write>
void ListRows(CsvRows& rows, std::string_view name, const std::vector<Item>& items, Write write) {
    const auto scope = rows.Below(name);
    for (std::size_t i = 0; i < items.size(); ++i)
        write(std::to_string(i + 1), items[i]);
}

void FlightRows(CsvRows& rows, const SoundingAnalysis& a) {
    rows.Row("levels", a.levels, "");
    {
        const auto scope = rows.Below("surface");
        const auto& s = a.surface;
        rows.Row("p", s ? std::optional(s->p) : std::nullopt, "hPa");
        rows.Row("z", s ? std::optional(s->z) : std::nullopt, "gpm");
        rows.Row("t", s ? std::optional(s->t) : std::nullopt, "°C");
        rows.Row("td", s ? s->td : std::nullopt, "°C");
    }
    {
        const auto scope = rows.Below("parcels");
        ParcelRows(rows, "surfaceBased", a.surfaceBased);
        ParcelRows(rows, "mixedLayer", a.mixedLayer);
        ParcelRows(rows, "mostUnstable", a.mostUnstable);
    }
    rows.Row("showalter", a.showalter, "°C");
    ListRows(rows, "tropopauses", a.tropopauses,
             [&](const std::string& n, const LevelPoint& point) { PointRows(rows, n, point); });
    ListRows(rows, "maxWinds", a.maxWinds, [&](const std::string& n, const MaxWind& wind) {
        const auto scope = rows.Below(n);
        rows.Row("p", wind.p, "hPa");
        rows.Row("z", wind.z, "gpm");
        rows.Row("speed", wind.speed, "m/s");
        rows.Row("dir", wind.dir, "degrees");
    });
    const auto height = [&](const std::string& n, double z) { rows.Row(n, z, "gpm"); };
    ListRows(rows, "freezingLevels", a.freezingLevels, height);
    ListRows(rows, "wetBulbZero", a.wetBulbZero, height);
    const auto scope = rows.Below("indices");
    rows.Row("k", a.indices.k, "°C");
    rows.Row("verticalTotals", a.indices.verticalTotals, "°C");
    rows.Row("crossTotals", a.indices.crossTotals, "°C");
    rows.Row("totalTotals", a.indices.totalTotals, "°C");
    rows.Row("sweat", a.indices.sweat, "1");
    rows.Row("precipitableWater", a.indices.precipitableWater, "mm");
    rows.Row("bulkShear06", a.indices.bulkShear06, "m/s");
}

void StatisticsRows(CsvRows& rows, std::string_view name, const DifferenceStatistics& s,
                    std::string_view unit) {
    const auto scope = rows.Below(name);
    rows.Row("n", s.n, "");
    rows.Row("mean", s.mean, unit);
    rows.Row("std", s.std, unit);
}

void LayerRows(CsvRows& rows, std::string_view group, const std::vector<LayerStatistics>& layers,
               std::string_view boundUnit) {
    const auto scope = rows.Below(group);
    for (const LayerStatistics& layer : layers) {
        const auto layerScope = rows.Below(layer.label);
        rows.Row("bottom", layer.bottom, boundUnit);
        rows.Row("top", layer.top, boundUnit);
        rows.Row("n", layer.n, "");
        StatisticsRows(rows, "dT", layer.dT, "°C");
        StatisticsRows(rows, "dRH", layer.dRH, "%");
        StatisticsRows(rows, "dSpeed", layer.dSpeed, "m/s");
        StatisticsRows(rows, "dDir", layer.dDir, "degrees");
    }
}

} // namespace

void WriteAnalysisCsv(const FlightAnalyses& analyses, const std::filesystem::path& folder) {
    std::string text = "flight,quantity,value,unit\n";
    if (analyses.primary) {
        CsvRows rows(text, "primary");
        FlightRows(rows, *analyses.primary);
    }
    if (analyses.secondary) {
        CsvRows rows(text, "secondary");
        FlightRows(rows, *analyses.secondary);
    }
    if (analyses.comparison) {
        CsvRows rows(text, "comparison");
        LayerRows(rows, "heightLayers", analyses.comparison->heightLayers, "gpm");
        LayerRows(rows, "pressureLayers", analyses.comparison->pressureLayers, "hPa");
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / "analysis.csv";
    WriteDocument(file, text);
}

} // namespace vkt
