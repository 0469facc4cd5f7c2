#include "archive/entry_record.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace vkt {

namespace {

constexpr char Separator = '\x1f';
constexpr std::size_t FieldCount = 28;

// Every field ends with the separator, an empty first field included.
void Put(std::string& record, std::string_view text) {
    record += text;
    record += Separator;
}

void Put(std::string& record, std::optional<double> value) {
    char text[32];
    const auto end = value ? std::to_chars(text, text + sizeof text, *value).ptr : text;
    Put(record, std::string_view(text, static_cast<std::size_t>(end - text)));
}

void Put(std::string& record, std::optional<int> value) {
    Put(record, value ? std::optional<double>(*value) : std::nullopt);
}

std::vector<std::string_view> Fields(std::string_view record) {
    std::vector<std::string_view> fields;
    for (auto cut = record.find(Separator); cut != std::string_view::npos;
         cut = record.find(Separator)) {
        fields.push_back(record.substr(0, cut));
        record.remove_prefix(cut + 1);
    }
    if (!record.empty())
        fields.clear(); // the last field was cut short
    return fields;
}

// Reads the fields in order; any field that does not convert spoils the whole record.
class FieldReader {
public:
    explicit FieldReader(std::vector<std::string_view> fields) : fields_(std::move(fields)) {}

    bool Sound() const { return sound_; }
    std::string Text() { return std::string(Next()); }

    std::optional<double> Number() {
        const std::string_view text = Next();
        if (text.empty())
            return std::nullopt;
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size())
            sound_ = false;
        return value;
    }

    std::optional<int> Whole() {
        const auto value = Number();
        if (!value)
            return std::nullopt;
        if (!(*value >= -1e9 && *value <= 1e9) || *value != std::trunc(*value)) {
            sound_ = false; // checked before the conversion, which a wider value would spoil
            return std::nullopt;
        }
        return static_cast<int>(*value);
    }

    int Count() {
        const auto value = Whole();
        if (!value || *value < 0)
            sound_ = false;
        return value.value_or(0);
    }

private:
    std::string_view Next() {
        if (at_ >= fields_.size()) {
            sound_ = false;
            return {};
        }
        return fields_[at_++];
    }

    std::vector<std::string_view> fields_;
    std::size_t at_ = 0;
    bool sound_ = true;
};

void PutLaunch(std::string& record, const std::optional<LaunchTime>& launch) {
    Put(record, launch ? std::optional(launch->year) : std::nullopt);
    Put(record, launch ? std::optional(launch->month) : std::nullopt);
    Put(record, launch ? std::optional(launch->day) : std::nullopt);
    Put(record, launch ? launch->hour : std::nullopt);
    Put(record, launch ? launch->minute : std::nullopt);
}

std::optional<LaunchTime> TakeLaunch(FieldReader& fields) {
    const auto year = fields.Whole(), month = fields.Whole(), day = fields.Whole();
    const auto hour = fields.Whole(), minute = fields.Whole();
    if (!year || !month || !day)
        return std::nullopt;
    return LaunchTime{*year, *month, *day, hour, minute};
}

void PutStation(std::string& record, const std::optional<StationPlace>& station) {
    Put(record, station ? std::optional(station->synopticIndex) : std::nullopt);
    Put(record, station ? station->latitude : std::nullopt);
    Put(record, station ? station->longitude : std::nullopt);
    Put(record, station ? std::optional(station->heightMetres) : std::nullopt);
}

std::optional<StationPlace> TakeStation(FieldReader& fields) {
    const auto index = fields.Whole();
    const auto latitude = fields.Number(), longitude = fields.Number();
    const auto height = fields.Number();
    if (!index)
        return std::nullopt;
    return StationPlace{*index, latitude, longitude, height.value_or(0)};
}

// The key figures in the order of KeyFigures.
template <class Visit> void EachFigure(KeyFigures& figures, Visit&& visit) {
    for (std::optional<double>* figure :
         {&figures.tropopausePressure, &figures.tropopauseHeight, &figures.tropopauseTemperature,
          &figures.maxWindSpeed, &figures.maxWindDirection, &figures.maxWindHeight,
          &figures.freezingLevel, &figures.cape, &figures.precipitableWater})
        visit(*figure);
}

} // namespace

std::string EncodeEntry(const ArchiveEntry& entry) {
    std::string record;
    Put(record, entry.mainFile);
    Put(record, std::optional(static_cast<int>(entry.kind)));
    Put(record, entry.groundSystem);
    PutLaunch(record, entry.launch);
    PutStation(record, entry.station);
    Put(record, entry.companions);
    Put(record, std::optional(entry.levels));
    Put(record, std::optional(entry.rawSamples));
    Put(record, entry.highestHeight);
    Put(record, entry.lowestPressure);
    Put(record, entry.duration);
    KeyFigures figures = entry.figures;
    EachFigure(figures, [&record](const std::optional<double>& figure) { Put(record, figure); });
    Put(record, entry.error);
    return record;
}

std::optional<ArchiveEntry> DecodeEntry(std::string_view record) {
    std::vector<std::string_view> fields = Fields(record);
    if (fields.size() != FieldCount)
        return std::nullopt;
    FieldReader reader(std::move(fields));
    ArchiveEntry entry;
    entry.mainFile = reader.Text();
    const int kind = reader.Count();
    entry.groundSystem = reader.Text();
    entry.launch = TakeLaunch(reader);
    entry.station = TakeStation(reader);
    entry.companions = reader.Text();
    entry.levels = reader.Count();
    entry.rawSamples = reader.Count();
    entry.highestHeight = reader.Number();
    entry.lowestPressure = reader.Number();
    entry.duration = reader.Number();
    EachFigure(entry.figures,
               [&reader](std::optional<double>& figure) { figure = reader.Number(); });
    entry.error = reader.Text();
    if (!reader.Sound() || kind < 1 || kind > 6)
        return std::nullopt;
    entry.kind = static_cast<FlightKind>(kind);
    return entry;
}

} // namespace vkt
