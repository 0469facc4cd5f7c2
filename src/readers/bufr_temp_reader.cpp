#include "readers/bufr_temp_reader.h"

#include "readers/binary_file.h"
#include "store/errors.h"
#include "store/regular_file.h"

#include <eccodes.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace vkt {

namespace fs = std::filesystem;
namespace chr = std::chrono;

namespace {

constexpr double KelvinOffset = 273.15;

void SilentLog(const codes_context*, int, const char*) {}

// The library writes its own complaints to standard error; the reader says what is wrong.
void QuietLibrary() {
    static std::once_flag once;
    std::call_once(once,
                   [] { codes_context_set_logging_proc(codes_context_get_default(), SilentLog); });
}

// A message is at most 16 MiB (its length has 24 bits); a bulletin heading may come first.
constexpr std::size_t LongestFile = 32u << 20;

std::size_t Octets3(std::string_view bytes, std::size_t at) {
    return (static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) << 16) |
           (static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8) |
           static_cast<unsigned char>(bytes[at + 2]);
}

// Whether the message's sections (editions 3 and 4: 0 of 8 octets, 1, the optional 2, 3, 4,
// then "7777") add up to its total length.
bool SectionsFit(std::string_view message) {
    const int edition = static_cast<unsigned char>(message[7]);
    if (edition != 3 && edition != 4)
        return false;
    std::size_t at = 8;
    const auto section = [&]() {
        if (at + 3 > message.size() - 4)
            return false;
        const std::size_t length = Octets3(message, at);
        if (length < 4 || at + length > message.size() - 4)
            return false;
        at += length;
        return true;
    };
    const std::size_t first = at;
    if (!section())
        return false;
    // The flag of section 2 is bit 1 of octet 8 (edition 3) or octet 10 (edition 4).
    const std::size_t flagAt = first + (edition == 3 ? 7 : 9);
    if (flagAt >= at)
        return false;
    const bool optional = (static_cast<unsigned char>(message[flagAt]) & 0x80) != 0;
    if ((optional && !section()) || !section() || !section())
        return false;
    return at == message.size() - 4;
}

// Whether the library has the master tables the message names (table 0, the version of
// octet 11 of section 1 in edition 3, octet 14 in edition 4): it aborts the program on a
// message whose tables it cannot find.
bool TablesKnown(std::string_view message) {
    const bool edition4 = static_cast<unsigned char>(message[7]) == 4;
    constexpr std::size_t section1 = 8;
    if (Octets3(message, section1) < (edition4 ? 22u : 17u) || message[section1 + 3] != 0)
        return false;
    const int version = static_cast<unsigned char>(message[section1 + (edition4 ? 13 : 10)]);
    const char* paths = codes_definition_path(nullptr);
    if (!paths)
        return false;
    std::string_view rest = paths;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const fs::path tables = fs::path(std::string(rest.substr(0, colon))) / "bufr" / "tables" /
                                "0" / "wmo" / std::to_string(version);
        std::error_code error;
        if (fs::exists(tables / "element.table", error) &&
            fs::exists(tables / "sequence.def", error))
            return true;
        rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
    }
    return false;
}

// The first whole message of the bytes. The library is given only a message whose
// framing holds: its reading of a file trusts the lengths it finds.
std::optional<std::string_view> FramedMessage(std::string_view bytes) {
    for (std::size_t start = bytes.find("BUFR"); start != std::string_view::npos;
         start = bytes.find("BUFR", start + 1)) {
        if (bytes.size() - start < 8 + 4)
            return std::nullopt;
        const std::size_t length = Octets3(bytes, start + 4);
        if (length < 8 + 4 || length > bytes.size() - start)
            continue;
        const std::string_view message = bytes.substr(start, length);
        if (message.ends_with("7777") && SectionsFit(message) && TablesKnown(message))
            return message;
    }
    return std::nullopt;
}

// A FIFO or a device under the message's name is named, and never opened (BinaryFile
// checks the open file again).
std::optional<std::string> FileBytes(const fs::path& file) {
    std::error_code error;
    if (fs::exists(file, error) && !fs::is_regular_file(file, error))
        throw InOutError(NotRegularFileMessage(file));
    const std::uintmax_t size = fs::file_size(file, error);
    BinaryFile in(file);
    if (error || !in.IsOpen())
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(size, LongestFile)), '\0');
    const std::ptrdiff_t read = in.Read(bytes.data(), bytes.size());
    if (read < 0)
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(read));
    return bytes;
}
struct HandleDeleter {
    void operator()(codes_handle* h) const { codes_handle_delete(h); }
};
using Handle = std::unique_ptr<codes_handle, HandleDeleter>;

std::optional<long> LongValue(codes_handle* h, const char* key) {
    long value = 0;
    if (codes_get_long(h, key, &value) != CODES_SUCCESS || value == CODES_MISSING_LONG)
        return std::nullopt;
    return value;
}

std::optional<double> DoubleValue(codes_handle* h, const char* key) {
    double value = 0;
    if (codes_get_double(h, key, &value) != CODES_SUCCESS || value == CODES_MISSING_DOUBLE)
        return std::nullopt;
    return value;
}

// Every value of an element in the subset, missing ones absent; none when the message
// does not hold the element.
std::vector<std::optional<double>> Values(codes_handle* h, const char* key) {
    std::size_t size = 0;
    if (codes_get_size(h, key, &size) != CODES_SUCCESS || size == 0)
        return {};
    std::vector<double> raw(size);
    if (codes_get_double_array(h, key, raw.data(), &size) != CODES_SUCCESS)
        return {};
    std::vector<std::optional<double>> values;
    values.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        values.push_back(raw[i] == CODES_MISSING_DOUBLE ? std::nullopt : std::optional(raw[i]));
    return values;
}

std::optional<double> At(const std::vector<std::optional<double>>& values, std::size_t i,
                         double offset = 0) {
    if (i >= values.size() || !values[i])
        return std::nullopt;
    return *values[i] + offset;
}

std::optional<chr::sys_seconds> LaunchOf(codes_handle* h) {
    const auto year = LongValue(h, "year"), month = LongValue(h, "month"),
               day = LongValue(h, "day"), hour = LongValue(h, "hour"),
               minute = LongValue(h, "minute");
    if (!year || !month || !day || !hour || !minute)
        return std::nullopt;
    const chr::year_month_day date{chr::year(static_cast<int>(*year)),
                                   chr::month(static_cast<unsigned>(*month)),
                                   chr::day(static_cast<unsigned>(*day))};
    if (!date.ok() || *hour > 23 || *minute > 59)
        return std::nullopt;
    const double second = DoubleValue(h, "second").value_or(0);
    return chr::sys_days(date) + chr::hours(*hour) + chr::minutes(*minute) +
           chr::seconds(static_cast<long>(second >= 0 && second < 60 ? second : 0));
}

BufrTemp TempOf(codes_handle* h) {
    BufrTemp temp;
    const auto block = LongValue(h, "blockNumber"), station = LongValue(h, "stationNumber");
    if (block && station && *block < 100 && *station < 1000)
        temp.wmoIndex = static_cast<int>(*block * 1000 + *station);
    temp.launch = LaunchOf(h);
    temp.latitude = DoubleValue(h, "latitude");
    temp.longitude = DoubleValue(h, "longitude");
    temp.heightMetres = DoubleValue(h, "heightOfStationGroundAboveMeanSeaLevel");
    if (const auto type = LongValue(h, "radiosondeType"))
        temp.radiosondeType = static_cast<int>(*type);
    // The levels are the temperature levels; the wind-shear levels that follow them in
    // the sequence carry a pressure but no temperature.
    const auto t = Values(h, "airTemperature");
    const auto p = Values(h, "pressure");
    const auto z = Values(h, "nonCoordinateGeopotentialHeight");
    const auto td = Values(h, "dewpointTemperature");
    const auto dir = Values(h, "windDirection");
    const auto speed = Values(h, "windSpeed");
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto pressure = At(p, i);
        if (!pressure || *pressure <= 0)
            continue;
        temp.levels.push_back({*pressure / 100.0, At(z, i), At(t, i, -KelvinOffset),
                               At(td, i, -KelvinOffset), At(dir, i), At(speed, i)});
    }
    return temp;
}

} // namespace

std::optional<BufrTemp> ReadBufrTemp(OperatorPort& port, const fs::path& file) {
    QuietLibrary();
    const std::optional<std::string> bytes = FileBytes(file);
    if (!bytes)
        throw InOutError("Cannot open file \"" + file.string() + "\"");
    const std::string name = file.filename().string();
    const std::optional<std::string_view> message = FramedMessage(*bytes);
    const Handle handle(
        message ? codes_handle_new_from_message_copy(nullptr, message->data(), message->size())
                : nullptr);
    if (!handle) {
        port.message(name + ": нет сообщения BUFR!");
        return std::nullopt;
    }
    if (LongValue(handle.get(), "numberOfSubsets").value_or(0) != 1) {
        port.message(name + ": сообщение BUFR не из одного выпуска!");
        return std::nullopt;
    }
    if (codes_set_long(handle.get(), "unpack", 1) != CODES_SUCCESS) {
        port.message(name + ": сообщение BUFR не раскодировано!");
        return std::nullopt;
    }
    BufrTemp temp = TempOf(handle.get());
    if (temp.levels.empty()) {
        port.message(name + ": в сообщении BUFR нет уровней зондирования!");
        return std::nullopt;
    }
    return temp;
}

} // namespace vkt
