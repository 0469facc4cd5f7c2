#include "cli/analysis_json.h"

#include "cli/json_text.h"

namespace vkt {

namespace {

// The notes as the JSON writes them: their English texts.
std::vector<std::string> NoteTexts(const AnalysisNotes& notes) {
    std::vector<std::string> texts;
    texts.reserve(notes.size());
    for (const AnalysisNote& note : notes)
        texts.push_back(note.text);
    return texts;
}

// An object written member by member: { "key": value, ... }.
class JsonObject {
public:
    explicit JsonObject(JsonText& json) : json_(json) { json_.Raw("{"); }
    ~JsonObject() { json_.Raw("}"); }
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    JsonText& Member(std::string_view key) {
        json_.Member(first_, key);
        return json_;
    }
    void Number(std::string_view key, std::optional<double> value) {
        Member(key);
        if (value)
            json_.Number(*value);
        else
            json_.Null();
    }

private:
    JsonText& json_;
    bool first_ = true;
};

template <class Item, class Write>
void WriteList(JsonText& json, const std::vector<Item>& items, Write write) {
    json.Raw("[");
    bool first = true;
    for (const Item& item : items) {
        json.Separator(first);
        write(item);
    }
    json.Raw("]");
}

void WritePoint(JsonText& json, const std::optional<LevelPoint>& point) {
    if (!point) {
        json.Null();
        return;
    }
    JsonObject object(json);
    object.Number("p", point->p);
    object.Number("z", point->z);
    object.Number("t", point->t);
}

void WriteParcel(JsonText& json, const ParcelResult& parcel) {
    JsonObject object(json);
    WritePoint(object.Member("lcl"), parcel.lcl);
    WritePoint(object.Member("lfc"), parcel.lfc);
    WritePoint(object.Member("el"), parcel.el);
    object.Number("cape", parcel.cape);
    object.Number("cin", parcel.cin);
    object.Number("liftedIndex", parcel.liftedIndex);
}

void WriteSurface(JsonText& json, const std::optional<SurfacePoint>& surface) {
    if (!surface) {
        json.Null();
        return;
    }
    JsonObject object(json);
    object.Number("p", surface->p);
    object.Number("z", surface->z);
    object.Number("t", surface->t);
    object.Number("td", surface->td);
}

void WriteIndices(JsonText& json, const Indices& indices) {
    JsonObject object(json);
    object.Number("k", indices.k);
    object.Number("verticalTotals", indices.verticalTotals);
    object.Number("crossTotals", indices.crossTotals);
    object.Number("totalTotals", indices.totalTotals);
    object.Number("sweat", indices.sweat);
    object.Number("precipitableWater", indices.precipitableWater);
    object.Number("bulkShear06", indices.bulkShear06);
}

void WriteHeights(JsonText& json, const std::vector<double>& heights) {
    WriteList(json, heights, [&](double z) { json.Number(z); });
}

void WriteFlight(JsonText& json, const SoundingAnalysis& analysis) {
    JsonObject object(json);
    object.Member("method").String(analysis.method);
    object.Member("levels").Integer(analysis.levels);
    WriteSurface(object.Member("surface"), analysis.surface);
    {
        JsonObject parcels(object.Member("parcels"));
        WriteParcel(parcels.Member("surfaceBased"), analysis.surfaceBased);
        WriteParcel(parcels.Member("mixedLayer"), analysis.mixedLayer);
        WriteParcel(parcels.Member("mostUnstable"), analysis.mostUnstable);
    }
    object.Number("showalter", analysis.showalter);
    WriteList(object.Member("tropopauses"), analysis.tropopauses,
              [&](const LevelPoint& point) { WritePoint(json, point); });
    WriteList(object.Member("maxWinds"), analysis.maxWinds, [&](const MaxWind& wind) {
        JsonObject item(json);
        item.Number("p", wind.p);
        item.Number("z", wind.z);
        item.Number("speed", wind.speed);
        item.Number("dir", wind.dir);
    });
    WriteHeights(object.Member("freezingLevels"), analysis.freezingLevels);
    WriteHeights(object.Member("wetBulbZero"), analysis.wetBulbZero);
    WriteIndices(object.Member("indices"), analysis.indices);
    object.Member("notes").Strings(NoteTexts(analysis.notes));
}

void WriteStatistics(JsonText& json, const DifferenceStatistics& statistics) {
    JsonObject object(json);
    object.Member("n").Integer(statistics.n);
    object.Number("mean", statistics.mean);
    object.Number("std", statistics.std);
}

void WriteLayer(JsonText& json, const LayerStatistics& layer) {
    JsonObject object(json);
    object.Member("label").String(layer.label);
    object.Number("bottom", layer.bottom);
    object.Number("top", layer.top);
    object.Member("n").Integer(layer.n);
    WriteStatistics(object.Member("dT"), layer.dT);
    WriteStatistics(object.Member("dRH"), layer.dRH);
    WriteStatistics(object.Member("dSpeed"), layer.dSpeed);
    WriteStatistics(object.Member("dDir"), layer.dDir);
}

void WriteComparison(JsonText& json, const FlightComparison& comparison) {
    JsonObject object(json);
    const auto layer = [&](const LayerStatistics& l) { WriteLayer(json, l); };
    WriteList(object.Member("heightLayers"), comparison.heightLayers, layer);
    WriteList(object.Member("pressureLayers"), comparison.pressureLayers, layer);
    object.Member("notes").Strings(NoteTexts(comparison.notes));
}

template <class Value, class Write>
void WriteOptional(JsonText& json, const std::optional<Value>& value, Write write) {
    if (value)
        write(json, *value);
    else
        json.Null();
}

} // namespace

std::string AnalysisJson(const FlightAnalyses& analyses) {
    JsonText json;
    {
        JsonObject object(json);
        WriteOptional(object.Member("primary"), analyses.primary, WriteFlight);
        WriteOptional(object.Member("secondary"), analyses.secondary, WriteFlight);
        WriteOptional(object.Member("comparison"), analyses.comparison, WriteComparison);
    }
    return std::move(json.Text());
}

} // namespace vkt
