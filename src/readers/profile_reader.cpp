#include "readers/profile_reader.h"

#include "readers/fixed_columns.h"
#include "readers/line_search.h"
#include "readers/record_room.h"
#include "store/code_page.h"
#include "store/errors.h"
#include "store/misc_lib.h"
#include "store/text_stream.h"

#include <cmath>
#include <string>

namespace vkt {

namespace {

constexpr std::string_view ProfHeader =
    "t      d     h       P      E      A      D     V      T  U   TD  SP";
constexpr std::string_view ProfReadError = "!Ошибка чтения prof!";
constexpr std::string_view ProfInputError = "!Ошибка ввода prof!";
constexpr double MissingBelow = -9990; // a prof time or launch height at or below is missing

// "УРОВНЕМ МОРЯ" (above sea level) in code page 1251: the RAW line of the station height.
constexpr std::string_view StationHeightText = "\xD3\xD0\xCE\xC2\xCD\xC5\xCC \xCC\xCE\xD0\xDF";
constexpr std::string_view RawColumnHeaderLetter = "U";

// Wide times push a prof line's columns right: w is 0, 1 or 2 by where the time's point
// stands. Detection stops at the first line with a point elsewhere; w keeps its value.
class ProfShift {
public:
    int Detect(std::string_view line) {
        if (detecting_) {
            if (CharAt(line, 3) == '.')
                w_ = 0;
            else if (CharAt(line, 4) == '.')
                w_ = 1;
            else if (CharAt(line, 5) == '.')
                w_ = 2;
            else if (!Trim(line).empty()) // a stray blank line does not end the detection
                detecting_ = false;
        }
        return w_;
    }

private:
    bool detecting_ = true;
    int w_ = 0;
};

float ProfDecimal(std::string_view field) {
    return IsSlashed(field) ? NoProfValue : static_cast<float>(StrToFloat(field));
}

float ProfInteger(std::string_view field) {
    return IsSlashed(field) ? NoProfValue : static_cast<float>(StrToInt(field));
}

bool Contains(std::string_view text, std::string_view code) {
    return text.find(code) != std::string_view::npos;
}

// The first test that finds its code decides: sets, leaves clear, sets.
std::uint16_t MarkBit(std::string_view codes, std::string_view sets, std::string_view clears,
                      std::string_view alsoSets, std::uint16_t bit) {
    if (Contains(codes, sets))
        return bit;
    if (Contains(codes, clears))
        return 0;
    return Contains(codes, alsoSets) ? bit : 0;
}

// "TR" alone must not count as the temperature code "T": its first occurrence is
// removed before the temperature tests.
std::uint16_t ProfMarkBits(std::string_view codes) {
    std::uint16_t marks = MarkBit(codes, "UI", "uR", "U", MarkU) |
                          MarkBit(codes, "DI", "dR", "D", MarkD) |
                          MarkBit(codes, "VI", "vR", "V", MarkV);
    std::string temperatureCodes(codes);
    if (const auto tr = temperatureCodes.find("TR"); tr != std::string::npos)
        temperatureCodes.erase(tr, 2);
    return static_cast<std::uint16_t>(marks | MarkBit(temperatureCodes, "TI", "tR", "T", MarkT));
}

// One prof data line, columns shifted right by w. launchHeight is taken from the launch
// sample and gives the later samples their height above the launch point. Throws
// ConversionError for a field that is neither a number nor contains "/".
ProfSample ProfLineSample(std::string_view line, int w, double& launchHeight) {
    ProfSample s;
    s.Time = ProfDecimal(Columns(line, 1, 4 + w));
    s.SlantRange = ProfInteger(Columns(line, 5 + w, 11 + w));
    s.Height = ProfInteger(Columns(line, 12 + w, 17 + w));
    const bool timeKnown = s.Time > MissingBelow;
    const bool launch = timeKnown && std::nearbyint(10.0 * s.Time) == 0; // half to even
    if (launch) {
        launchHeight = s.Height;
        s.HeightAboveLaunch = 0;
    } else if (timeKnown && launchHeight > MissingBelow) {
        s.HeightAboveLaunch = static_cast<float>(s.Height - launchHeight);
    }
    s.Elevation = ProfDecimal(Columns(line, 26 + w, 32 + w));
    s.Azimuth = ProfDecimal(Columns(line, 33 + w, 39 + w));
    s.WindDir = ProfDecimal(Columns(line, 40 + w, 46 + w));
    s.WindSpeed = ProfDecimal(Columns(line, 47 + w, 52 + w));
    s.Temperature = ProfDecimal(Columns(line, 53 + w, 59 + w));
    const int u = CharAt(line, 63 + w) == '0' ? 1 : 0; // a humidity of 100 is one wider
    s.Humidity = ProfDecimal(Columns(line, 60 + w + u, 62 + w + u));
    s.Marks = launch ? LaunchMark : 0;
    const auto codesFrom = static_cast<std::size_t>(68 + w + u);
    if (line.size() > codesFrom)
        s.Marks |= ProfMarkBits(line.substr(codesFrom));
    return s;
}

// Where a prof read error stands, for the window's box.
FileFinding ProfFinding(const std::filesystem::path& file, const SoundingStore& store) {
    return {file, "отсчётов прочитано до ошибки: " + std::to_string(store.ProfSamples.Count())};
}

void ReadProfTable(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file,
                   TextStream& text, RecordRoom& room) {
    std::string line;
    if (!SkipPastLineContaining(text, ProfHeader, line))
        return;
    ProfShift shift;
    double launchHeight = NoProfValue;
    while (!text.AtEnd()) {
        try {
            text.ReadRestOfLine(line);
            text.SkipLine();
            const int w = shift.Detect(line);
            room.Add(store.ProfSamples, ProfLineSample(line, w, launchHeight));
        } catch (const InOutError&) {
            port.fileMessage(ProfInputError, ProfFinding(file, store));
            return;
        } catch (const std::exception&) {
            if (text.AtEnd())
                return; // an unreadable last line is dropped silently
            port.fileMessage(std::string(ProfReadError) + "\n" + Cp1251ToUtf8(line),
                             ProfFinding(file, store));
        }
    }
}

// The station height follows the last colon of its line; 0 when it does not convert.
double StationHeight(std::string_view line) {
    const int colon = LastCharPos(':', line);
    double height = 0;
    if (colon == 0 || !StrToFloatOk(Trim(line.substr(static_cast<std::size_t>(colon))), height))
        return 0;
    return height;
}

// A RAW field that does not convert (also an empty one) is missing, never an error.
float RawValue(std::string_view field) {
    double value = 0;
    return StrToFloatOk(Trim(field), value) ? static_cast<float>(value) : NoProfValue;
}

// Time of free width, then fixed widths counted from the character after the time.
// Throws InOutError when the time is not a number.
ProfSample RawLineSample(TextStream& text, double stationHeight, std::string& rest) {
    ProfSample s;
    s.Time = static_cast<float>(text.ReadNumber());
    s.Height = RawValue(text.ReadChars(6));
    if (s.Height != NoProfValue)
        s.HeightAboveLaunch = static_cast<float>(s.Height - stationHeight);
    s.SlantRange = RawValue(text.ReadChars(7));
    s.Elevation = RawValue(text.ReadChars(7));
    s.Azimuth = RawValue(text.ReadChars(7));
    s.Temperature = RawValue(text.ReadChars(6));
    text.ReadTextLine(rest);
    s.Humidity = RawValue(rest);
    s.Marks = RawMarks; // no wind in a RAW table
    return s;
}

void ReadRawTable(SoundingStore& store, TextStream& text, RecordRoom& room) {
    std::string line;
    double stationHeight = 0;
    if (SkipPastLineContaining(text, StationHeightText, line))
        stationHeight = StationHeight(line);
    SkipPastLineContaining(text, RawColumnHeaderLetter, line);
    while (!text.AtEnd()) {
        // A line of blanks is no sample: as one (time 0, all missing, wind marks set) it
        // would close a check segment and draw a false excursion on the wind checks.
        if (text.AtLineEndIgnoringBlanks()) {
            text.SkipLine();
            continue;
        }
        room.Add(store.ProfSamples, RawLineSample(text, stationHeight, line));
    }
}

} // namespace

bool ReadProfile(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file,
                 bool prof) {
    store.ProfSamples.Clear();
    TextStream text(file);
    RecordRoom room(file, text);
    if (prof)
        ReadProfTable(store, port, file, text, room);
    else
        ReadRawTable(store, text, room);
    return true;
}

} // namespace vkt
