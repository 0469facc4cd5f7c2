/*
 * Turns a flight's climate values into a flat text record and back. Fields have no names, only
 * positions, so PutSurface and TakeSurface must go through them in the same order, as must the two
 * public functions. While decoding, faults are gathered in flags as the fields are consumed, and
 * the record is accepted or refused as a whole at the end.
 */
#include "archive/climate_record.h"

#include <charconv>
#include <cmath>

namespace vkt {

namespace {

constexpr char FieldEnd = ';';

void Put(std::string& record, std::optional<double> value) {
    if (value) {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, *value).ptr;
        record.append(text, end);
    }
    // Written for a missing value too, so later fields keep their positions.
    record += FieldEnd;
}

// The fields in order; a field that is not a finite number, or a missing end, spoils
// the whole record.
class ClimateFields {
public:
    explicit ClimateFields(std::string_view record) : rest_(record) {}

    bool Sound() const { return sound_; }
    bool AtEnd() const { return rest_.empty(); }

    std::optional<double> Number() {
        const auto end = rest_.find(FieldEnd);
        // Nothing is consumed here, so further calls on a cut-off record end here too and the
        // record stays unsound.
        if (end == std::string_view::npos) {
            sound_ = false;
            return std::nullopt;
        }
        const std::string_view text = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        if (text.empty())
            return std::nullopt;
        double value = 0;
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must fill the field: "12x" stops early and is refused. from_chars also reads
        // "inf" and "nan", hence the test for finiteness.
        if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(value))
            sound_ = false;
        return value;
    }

private:
    std::string_view rest_;
    bool sound_ = true;
};

void PutSurface(std::string& record, const std::optional<SurfaceValues>& surface) {
    if (!surface) {
        // One end for each of the seven values, matching the seven Number calls in TakeSurface.
        record.append(7, FieldEnd);
        return;
    }
    Put(record, surface->z);
    Put(record, surface->t);
    for (const auto& value : {surface->td, surface->rh, surface->u, surface->v, surface->speed})
        Put(record, value);
}

std::optional<SurfaceValues> TakeSurface(ClimateFields& fields, bool& sound) {
    // The declarators are evaluated left to right, so z takes the first field and t the second.
    const auto z = fields.Number(), t = fields.Number();
    SurfaceValues values;
    values.td = fields.Number();
    values.rh = fields.Number();
    values.u = fields.Number();
    values.v = fields.Number();
    values.speed = fields.Number();
    if (!z || !t) {
        // An absent surface is sound only if all seven fields were empty. Values still has its
        // default z and t here, so the comparison tests the other five.
        sound = sound && !z && !t && values == SurfaceValues{};
        return std::nullopt;
    }
    values.z = *z;
    values.t = *t;
    return values;
}

} // namespace

std::string EncodeFlightClimate(const FlightClimate& climate) {
    std::string record;
    for (const auto& surface : climate.surfaces)
        PutSurface(record, surface);
    Put(record, climate.maxWindPressure);
    Put(record,
        climate.tempMismatches ? std::optional<double>(*climate.tempMismatches) : std::nullopt);
    return record;
}

std::optional<FlightClimate> DecodeFlightClimate(std::string_view record) {
    ClimateFields fields(record);
    FlightClimate climate;
    bool sound = true;
    for (auto& surface : climate.surfaces)
        surface = TakeSurface(fields, sound);
    climate.maxWindPressure = fields.Number();
    const auto mismatches = fields.Number();
    if (mismatches) {
        // Checked before the cast to int: 3 passes, 2.5 and -1 are refused. The negated form also
        // refuses NaN, which Number can return from an unsound field.
        if (!(*mismatches >= 0 && *mismatches <= 1e6) || *mismatches != std::trunc(*mismatches))
            return std::nullopt;
        climate.tempMismatches = static_cast<int>(*mismatches);
    }
    // AtEnd refuses a record with text left over after the last expected field.
    if (!sound || !fields.Sound() || !fields.AtEnd())
        return std::nullopt;
    return climate;
}

} // namespace vkt
