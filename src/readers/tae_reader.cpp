#include "readers/tae_reader.h"

#include "readers/file_finding.h"
#include "readers/fixed_columns.h"
#include "readers/format_sizes.h"
#include "readers/line_search.h"
#include "readers/record_room.h"
#include "store/errors.h"
#include "store/misc_lib.h"
#include "store/text_stream.h"

#include <algorithm>
#include <string>

namespace vkt {

namespace {

constexpr std::string_view AvkApHeader = "H      P     T  U   D    V   TD";
constexpr std::string_view MarlVektorHeader = "TD";
constexpr std::string_view AvkApNoHeader = "строки заголовка «H      P     T  U   D    V   TD» нет";
constexpr std::string_view MarlVektorNoHeader = "строки заголовка с «TD» нет";
constexpr std::string_view ReadErrorMessage = "!Ошибка чтения!";
constexpr std::string_view UnknownErrorMessage = "!Неизвестная ошибка!";
constexpr double MetresPerKilometre = 1000.0;
constexpr int HighestWindSpeed = 300; // m/s; a larger speed is a broken field

bool FindHeader(TextStream& text, std::string_view header) {
    std::string line;
    return SkipPastLineContaining(text, header, line);
}

// Whether the file holds anything after a number token that did not convert (the stream
// leaves such a token unread); the token itself is passed over.
bool AnythingFollowsBadToken(TextStream& text) {
    while (!text.AtEnd())
        if (static_cast<unsigned char>(text.ReadChar()) <= ' ')
            return true;
    return false;
}

// An empty humidity or wind value is missing; any other must be an integer.
float IntegerOrMissing(std::string_view value) {
    return value.empty() ? NoValue : static_cast<float>(StrToInt(value));
}

tMyBaseArray<LevelRecord>& Levels(SoundingStore& store, LevelTarget target) {
    return target == LevelTarget::Primary ? store.PrimaryLevels : store.SecondaryLevels;
}

tMyBaseArray<float>& DewPoints(SoundingStore& store, LevelTarget target) {
    return target == LevelTarget::Primary ? store.PrimaryDewPoints : store.SecondaryDewPoints;
}

void ClearTarget(SoundingStore& store, LevelTarget target) {
    Levels(store, target).Clear();
    DewPoints(store, target).Clear();
}

// The TD column: a decimal number, or missing when blank, "/" or not a number (the
// humidity then gives the dew point).
float DewPointOrMissing(std::string_view field) {
    const std::string_view value = Trim(field);
    double td = 0;
    if (value.empty() || IsSlashed(value) || !StrToFloatOk(value, td))
        return NoValue;
    return static_cast<float>(td);
}

// The levels of one sounding as they are stored; the last wind level is tracked.
class LevelSink {
public:
    LevelSink(SoundingStore& store, LevelTarget target, const RecordRoom& room,
              const std::filesystem::path& file)
        : file_(file), levels_(Levels(store, target)), dewPoints_(DewPoints(store, target)),
          lastWindLevel_(target == LevelTarget::Primary ? store.PrimaryLastWindLevel
                                                        : store.SecondaryLastWindLevel),
          room_(room) {}
    void Add(const LevelRecord& level, float dewPoint) {
        room_.Add(levels_, level);
        room_.Add(dewPoints_, dewPoint);
        if (IsWindLevel(level))
            lastWind_ = count_;
        ++count_;
    }
    // Sets the last-wind-level index; also on the way out of a conversion error.
    void Finish() const { lastWindLevel_ = lastWind_; }
    bool AnyLevel() const { return count_ > 0; }
    // Where a read error stands, for the window's box.
    FileFinding ErrorFinding() const {
        return {file_, "уровней прочитано до ошибки: " + std::to_string(count_)};
    }

private:
    std::filesystem::path file_;
    tMyBaseArray<LevelRecord>& levels_;
    tMyBaseArray<float>& dewPoints_;
    int& lastWindLevel_;
    RecordRoom room_;
    int count_ = 0;
    int lastWind_ = 0;
};

// Reads the level lines with readLevel until it returns false; the index is set on
// every way out, and an error that passes to the caller leaves after it.
template <class ReadLevel> bool ReadLevels(LevelSink& sink, ReadLevel readLevel) {
    try {
        while (readLevel())
            ;
    } catch (...) {
        sink.Finish();
        throw;
    }
    sink.Finish();
    return sink.AnyLevel();
}

// АВК-АП: the rest of the line after the temperature holds humidity, wind and the dew
// point (returned); a humidity of 100 moves them one position to the right.
float AvkApHumidityAndWind(std::string_view rest, LevelRecord& level) {
    const int s = CharAt(rest, 4) == '0' ? 1 : 0;
    level.Humidity = IntegerOrMissing(Trim(Columns(rest, 1 + s, 3 + 2 * s)).substr(0, 3));
    level.WindDir = IntegerOrMissing(Trim(Columns(rest, 4 + s, 7 + s)));
    level.WindSpeed = IntegerOrMissing(Trim(Columns(rest, 8 + s, 12 + s)));
    return DewPointOrMissing(rest.substr(std::min(rest.size(), static_cast<std::size_t>(12 + s))));
}

// One line of an АВК-АП table; false when reading stops.
class AvkApLine {
public:
    AvkApLine(TextStream& text, OperatorPort& port, LevelSink& sink)
        : text_(text), port_(port), sink_(sink) {}

    bool operator()() {
        if (text_.AtEnd())
            return false;
        double height = 0;
        try {
            text_.ReadChars(3);
            height = text_.ReadNumber();
            pressure_ = text_.ReadChars(7);
            temperature_ = text_.ReadChars(6);
            text_.ReadRestOfLine(rest_);
            text_.SkipLine();
        } catch (const InOutError&) {
            if (AnythingFollowsBadToken(text_))
                port_.fileMessage(ReadErrorMessage, sink_.ErrorFinding());
            return false;
        } catch (const std::exception&) {
            port_.fileMessage(UnknownErrorMessage, sink_.ErrorFinding());
            return false;
        }
        // A blank pressure or temperature part (also one cut short by the line end)
        // is not a level.
        if (Trim(pressure_).empty() || Trim(temperature_).empty())
            return true;
        LevelRecord level;
        level.Height = static_cast<float>(height * MetresPerKilometre);
        level.Pressure = static_cast<float>(StrToFloat(pressure_));
        level.Temperature = static_cast<float>(StrToFloat(temperature_));
        const float dewPoint = AvkApHumidityAndWind(rest_, level);
        sink_.Add(level, dewPoint);
        return true;
    }

private:
    TextStream& text_;
    OperatorPort& port_;
    LevelSink& sink_;
    std::string pressure_, temperature_, rest_;
};

// МАРЛ / Вектор: humidity, wind and the dew point from the rest of the line. A false
// result: a humidity or wind value that is neither empty, "/" nor an integer, and reading
// stops.
bool MarlVektorHumidityAndWind(std::string_view rest, LevelRecord& level, float& dewPoint) {
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t'))
        rest.remove_suffix(1);
    const int s = CharAt(rest, 5) == '0' ? 1 : 0;
    auto value = [](std::string_view field) {
        const std::string_view v = Trim(field);
        return IsSlashed(v) ? NoValue : IntegerOrMissing(v);
    };
    try {
        level.Humidity = value(Columns(rest, 3, 5));
        level.WindDir = value(Columns(rest, 5 + s, 9 + s));
        level.WindSpeed = value(Columns(rest, 10 + s, 14 + s));
    } catch (const ConversionError&) {
        return false;
    }
    // The dew point stands after the speed, before the field at position 23.
    dewPoint = DewPointOrMissing(Columns(rest, 15 + s, 22));
    const char at23 = CharAt(rest, 23);
    if ((at23 >= '0' && at23 <= '9') || level.WindSpeed > HighestWindSpeed)
        level.WindSpeed = NoValue;
    return true;
}

// One line of a МАРЛ / Вектор table; false when reading stops.
class MarlVektorLine {
public:
    MarlVektorLine(TextStream& text, OperatorPort& port, LevelSink& sink)
        : text_(text), port_(port), sink_(sink) {}

    bool operator()() {
        if (text_.AtEnd())
            return false;
        if (!ReadFixedParts())
            return !unknownError_;
        const std::string_view temperature = Trim(temperature_);
        if (temperature.empty() || IsSlashed(temperature))
            return true; // not a level
        level_.Temperature = static_cast<float>(StrToFloat(temperature));
        float dewPoint = NoValue;
        if (!MarlVektorHumidityAndWind(rest_, level_, dewPoint))
            return false;
        sink_.Add(level_, dewPoint);
        return true;
    }

private:
    // False when the line holds no level or could not be read.
    bool ReadFixedParts() {
        try {
            const std::string unused = text_.ReadChars(6);
            const bool blankLine = text_.AtLineEndIgnoringBlanks();
            ReportPendingReadError(blankLine && Trim(unused).empty());
            if (blankLine) {
                text_.SkipLine();
                return false;
            }
            level_ = LevelRecord{};
            level_.Height = static_cast<float>(text_.ReadNumber() * MetresPerKilometre);
            level_.Pressure = static_cast<float>(text_.ReadNumber());
            temperature_ = text_.ReadChars(7);
            text_.ReadTextLine(rest_);
            return true;
        } catch (const InOutError&) {
            text_.SkipLine();
            readErrorPending_ = true;
        } catch (const std::exception&) {
            port_.fileMessage(UnknownErrorMessage, sink_.ErrorFinding());
            unknownError_ = true;
        }
        return false;
    }

    // A read error is reported when anything but blanks and line ends follows it. The
    // test waits for the next line with text instead of skipping ahead, so that line's
    // leading blanks are not consumed and its fixed columns stay in place.
    void ReportPendingReadError(bool lineIsBlank) {
        if (readErrorPending_ && !lineIsBlank) {
            port_.fileMessage(ReadErrorMessage, sink_.ErrorFinding());
            readErrorPending_ = false;
        }
    }

    TextStream& text_;
    OperatorPort& port_;
    LevelSink& sink_;
    LevelRecord level_;
    std::string temperature_, rest_;
    bool readErrorPending_ = false;
    bool unknownError_ = false;
};

} // namespace

bool ReadTaeAvkAp(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file,
                  LevelTarget target) {
    ClearTarget(store, target);
    TextStream text(file, MaxLevelFileBytes);
    LevelSink sink(store, target, RecordRoom(file, text), file);
    if (!FindHeader(text, AvkApHeader)) {
        // the last-wind-level index keeps its value
        port.fileMessage(TaeNoHeaderMessage, FirstLineFinding(file, AvkApNoHeader));
        return false;
    }
    return ReadLevels(sink, AvkApLine(text, port, sink));
}

bool ReadTaeMarlVektor(SoundingStore& store, OperatorPort& port, const std::filesystem::path& file,
                       LevelTarget target) {
    ClearTarget(store, target);
    TextStream text(file, MaxLevelFileBytes);
    LevelSink sink(store, target, RecordRoom(file, text), file);
    if (!FindHeader(text, MarlVektorHeader)) {
        port.fileMessage(TaeNoHeaderMessage, FirstLineFinding(file, MarlVektorNoHeader));
        sink.Finish();
        return false;
    }
    return ReadLevels(sink, MarlVektorLine(text, port, sink));
}

} // namespace vkt

namespace vkt {

std::optional<FileKind> TaeKindOfContent(const std::filesystem::path& file) {
    try {
        TextStream text(file);
        std::optional<FileKind> kind;
        std::string line;
        while (!text.AtEnd()) {
            text.ReadTextLine(line);
            if (line.find(AvkApHeader) != std::string::npos)
                return FileKind::AvkAp;
            if (line.find(MarlVektorHeader) != std::string::npos)
                kind = FileKind::MarlVektor;
        }
        return kind;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace vkt
