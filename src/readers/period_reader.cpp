#include "readers/period_reader.h"
#include "readers/file_finding.h"

#include "readers/record_room.h"
#include "store/errors.h"
#include "store/misc_lib.h"
#include "store/text_stream.h"

#include <array>

namespace vkt {

namespace {

constexpr double TdPeriodUnit = 0.8; // TD periods are counts of 0.8 µs
constexpr double SecondsPerDay = 86400.0;

// "h:m" or "h:m:s" (one or two digits each) as a fraction of a day; throws
// ConversionError for any other text.
double TimeOfDay(std::string_view text) {
    const std::string_view t = Trim(text);
    std::array<int, 3> parts{};
    std::size_t count = 0;
    std::size_t i = 0;
    bool valid = true;
    while (valid && count < parts.size()) {
        std::size_t digits = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9' && digits < 3; ++i, ++digits)
            parts[count] = parts[count] * 10 + (t[i] - '0');
        valid = digits >= 1 && digits <= 2;
        ++count;
        if (i == t.size() || t[i] != ':' || count == parts.size())
            break;
        ++i;
    }
    valid =
        valid && i == t.size() && count >= 2 && parts[0] <= 23 && parts[1] <= 59 && parts[2] <= 59;
    if (!valid)
        throw ConversionError("'" + std::string(text) + "' is not a valid time");
    return (parts[0] * 3600.0 + parts[1] * 60.0 + parts[2]) / SecondsPerDay;
}

struct FourPeriods {
    double first = 0, second = 0, third = 0, fourth = 0;
    bool AllZero() const { return first == 0 && second == 0 && third == 0 && fourth == 0; }
};

FourPeriods ReadFourPeriods(TextStream& text) {
    FourPeriods p;
    p.first = text.ReadNumber();
    p.second = text.ReadNumber();
    p.third = text.ReadNumber();
    p.fourth = text.ReadNumber();
    return p;
}

// The files give reference, first temperature, humidity, second temperature.
PeriodSample MakeSample(double time, const FourPeriods& p, double scale) {
    PeriodSample s;
    s.Time = time;
    s.PeriodRef = static_cast<float>(p.first * scale);
    s.PeriodT1 = static_cast<float>(p.second * scale);
    s.PeriodU = static_cast<float>(p.third * scale);
    s.PeriodT2 = static_cast<float>(p.fourth * scale);
    return s;
}

// A file without a single period line (another flight file chosen in the period dialog)
// is told to the operator: otherwise the load would go on without a word and without the
// period page.
void ReportWhenNoPeriodLine(bool periodLineSeen, OperatorPort& port,
                            const std::filesystem::path& file) {
    if (!periodLineSeen)
        port.fileMessage("Нет периодов телеметрии в файле " + file.filename().string() + "!",
                         FirstLineFinding(file, "строк периодов нет"));
}

} // namespace

bool ReadTdPeriods(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file) {
    store.TdPeriods.Clear();
    TextStream text(file);
    RecordRoom room(file, text);
    bool periodLineSeen = false;
    while (!text.AtEndIgnoringBlanks()) {
        periodLineSeen = true;
        const std::string time = text.ReadChars(8);
        const FourPeriods p = ReadFourPeriods(text);
        text.SkipLine();
        if (p.AllZero())
            continue; // before the time conversion: a zero line with a bad time is no error
        room.Add(store.TdPeriods, MakeSample(TimeOfDay(time), p, TdPeriodUnit));
    }
    ReportWhenNoPeriodLine(periodLineSeen, port, file);
    return true;
}

// Only lines that begin with T are samples: T, time, then the four periods in µs.
bool ReadCdPeriods(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file) {
    store.TdPeriods.Clear();
    TextStream text(file);
    RecordRoom room(file, text);
    bool periodLineSeen = false;
    while (!text.AtEndIgnoringBlanks()) {
        if (text.ReadChar() != 'T') {
            text.SkipLine();
            continue;
        }
        periodLineSeen = true;
        const double time = text.ReadNumber();
        const FourPeriods p = ReadFourPeriods(text);
        text.SkipLine();
        if (time == 0 || p.AllZero())
            continue;
        room.Add(store.TdPeriods, MakeSample(time, p, 1.0));
    }
    ReportWhenNoPeriodLine(periodLineSeen, port, file);
    return true;
}

} // namespace vkt
