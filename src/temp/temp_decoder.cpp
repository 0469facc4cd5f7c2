#include "temp/temp_decoder.h"

#include "temp/message_groups.h"
#include "temp/part_identifier.h"
#include "temp/temp_groups.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

namespace vkt {

namespace {

constexpr std::string_view EndOfPart = "=";
// More than this of a КН-04 file is not decoded: real ones are a few kilobytes.
constexpr std::size_t MaxMessageBytes = 256 * 1024;

// 51515 to 59595 (regional) and 61616 to 69696 (national): these groups and every
// group after them in the part are kept as text.
bool IsRegionalOrNationalIndicator(std::string_view group) {
    if (group.size() != 5)
        return false;
    const char j = group[0];
    const char k = group[1];
    return (j == '5' || j == '6') && group[2] == j && group[4] == j && k >= '1' && k <= '9' &&
           group[3] == k;
}

class PartDecoder {
public:
    PartDecoder(TempMessage& message, TempPart& part, std::span<const MessageGroup> groups)
        : message_(message), part_(part), groups_(groups) {}

    void Decode() {
        next_ = 1;
        DecodeIdentification();
        if (part_.part == 'A' || part_.part == 'C')
            DecodeStandardPart();
        else
            DecodeSignificantPart();
        part_.lastGroup = Place(groups_.size() - 1);
    }

private:
    GroupPlace Place(std::size_t index) const {
        const MessageGroup& g = groups_[index];
        return {part_.part, static_cast<int>(index) + 1, g.line, g.column};
    }
    void Problem(std::size_t index, std::string_view reason) {
        message_.problems.push_back(
            {Place(index), std::string(groups_[index].text), std::string(reason)});
    }
    bool AtEnd() const { return next_ >= groups_.size(); }
    // The index of the next group, or none at the end of the part.
    std::optional<std::size_t> Next() {
        if (AtEnd())
            return std::nullopt;
        return next_++;
    }
    std::string_view Text(std::size_t index) const { return groups_[index].text; }
    std::optional<std::string_view> PeekText() const {
        if (AtEnd())
            return std::nullopt;
        return groups_[next_].text;
    }

    // The group that must follow a level's pressure group; a part that ends before it
    // is cut, which is reported at the level's group.
    std::optional<std::size_t> Following(std::size_t levelGroup, std::string_view what) {
        const auto index = Next();
        if (!index && !cutReported_) {
            Problem(levelGroup, std::string("часть обрывается, нет ") + std::string(what));
            cutReported_ = true;
        }
        return index;
    }

    void DecodeIdentification() {
        const auto dayGroup = Next();
        if (!dayGroup) {
            Problem(0, "часть обрывается, нет группы дня и срока");
            return;
        }
        part_.dayGroup = Place(*dayGroup);
        if (PeekText() == std::optional<std::string_view>("NIL") && IsGroupText(Text(*dayGroup))) {
            // TTAA IIiii NIL: nothing observed at the station, no day and hour.
            part_.station = std::string(Text(*dayGroup));
            part_.nil = true;
            Next();
            return;
        }
        DecodeDayAndHour(*dayGroup);
        const auto stationGroup = Next();
        if (!stationGroup) {
            Problem(*dayGroup, "часть обрывается, нет индекса станции");
            return;
        }
        const std::string_view station = Text(*stationGroup);
        if (station == "NIL") {
            part_.nil = true;
            return;
        }
        if (station.size() != 5 || !Figures(station))
            Problem(*stationGroup, "индекс станции не из пяти цифр");
        else
            part_.station = std::string(station);
    }

    void DecodeDayAndHour(std::size_t index) {
        const std::string_view group = Text(index);
        if (!IsGroupText(group)) {
            Problem(index, "группа дня и срока не из пяти цифр");
            return;
        }
        std::optional<int> yy = Figures(group.substr(0, 2));
        const auto gg = Figures(group.substr(2, 2));
        part_.indicator = std::string(group.substr(4, 1));
        if (yy && *yy > 50) {
            part_.knots = true;
            *yy -= 50;
        }
        if (!yy || *yy < 1 || *yy > 31)
            Problem(index, "день месяца не 01–31 (51–81 для узлов)");
        else
            part_.day = *yy;
        if (!gg || *gg > 23)
            Problem(index, "срок не 00–23");
        else
            part_.hour = *gg;
        if (part_.part == 'A' || part_.part == 'C') {
            const auto last = LastWindSurface(part_.part, group[4]);
            if (!last.Ok())
                Problem(index, last.error);
            lastWindSurface_ = last.Ok() ? last.value : std::optional<double>(0);
        }
    }

    // Groups that may stand in any part after its levels. True when the group was one.
    bool DecodeClosingSection(std::size_t index) {
        const std::string_view group = Text(index);
        if (group == "NIL") {
            part_.nil = true;
            return true;
        }
        if (group == "31313") {
            DecodeSondeSection(index);
            return true;
        }
        if (group == "41414") {
            if (const auto clouds = Following(index, "группы облачности"))
                part_.cloudGroups.emplace_back(Text(*clouds));
            return true;
        }
        if (IsRegionalOrNationalIndicator(group)) {
            part_.regionalGroups.emplace_back(group);
            while (const auto rest = Next())
                part_.regionalGroups.emplace_back(Text(*rest));
            return true;
        }
        return false;
    }

    // 31313 srrarasasa 8GGgg (9snTwTwTw, the sea temperature of a ship, not kept).
    void DecodeSondeSection(std::size_t index) {
        const auto sonde = Following(index, "группы радиозонда");
        if (!sonde)
            return;
        part_.sonde = std::string(Text(*sonde));
        if (!IsGroupText(Text(*sonde)))
            Problem(*sonde, "группа радиозонда не из пяти цифр");
        const auto peek = PeekText();
        if (!peek || peek->size() != 5 || (*peek)[0] != '8')
            return;
        const std::size_t launch = *Next();
        part_.launchGroup = Place(launch);
        const auto hh = Figures(Text(launch).substr(1, 2));
        const auto mm = Figures(Text(launch).substr(3, 2));
        if (!hh || !mm || *hh > 23 || *mm > 59) {
            Problem(launch, "время выпуска не 8GGgg");
            return;
        }
        part_.launchHour = *hh;
        part_.launchMinute = *mm;
        if (const auto sea = PeekText(); sea && sea->size() == 5 && (*sea)[0] == '9')
            Next();
    }

    void ReadTemperature(std::size_t levelGroup, TempLevel& level) {
        const auto index = Following(levelGroup, "группы температуры");
        if (!index)
            return;
        level.temperatureGroup = Place(*index);
        const auto values = DecodeTemperatureGroup(Text(*index));
        if (!values.Ok())
            Problem(*index, values.error);
        level.t = values.value.t;
        level.dd = values.value.dd;
    }

    template <class Level> void ReadWind(std::size_t levelGroup, Level& level) {
        const auto index = Following(levelGroup, "группы ветра");
        if (!index)
            return;
        level.windGroup = Place(*index);
        const auto values = DecodeWindGroup(Text(*index), part_.knots);
        if (!values.Ok())
            Problem(*index, values.error);
        level.dir = values.value.dir;
        level.speed = values.value.speed;
    }

    // --- Parts A and C -------------------------------------------------------------

    void DecodeStandardPart() {
        std::size_t nextSurface = 0;
        bool surfacesDone = false;
        bool surfaceSeen = false;
        const auto surfaces = StandardSurfaces(part_.part);
        while (const auto index = Next()) {
            const std::string_view group = Text(*index);
            if (DecodeClosingSection(*index)) {
                surfacesDone = true;
                continue;
            }
            if (!IsGroupText(group)) {
                Problem(*index, "группа не из пяти цифр");
                continue;
            }
            const std::string_view pp = group.substr(0, 2);
            if (pp == "88") {
                surfacesDone = true;
                DecodeTropopause(*index);
                continue;
            }
            if (pp == "77" || pp == "66") {
                surfacesDone = true;
                DecodeMaxWind(*index);
                continue;
            }
            if (!surfacesDone && part_.part == 'A' && pp == "99" && !surfaceSeen &&
                nextSurface == 0) {
                surfaceSeen = true;
                DecodeSurface(*index);
                continue;
            }
            bool found = false;
            for (std::size_t k = nextSurface; !surfacesDone && k < surfaces.size(); ++k) {
                if (surfaces[k].indicator != pp)
                    continue;
                DecodeStandardSurface(*index, surfaces[k]);
                nextSurface = k + 1;
                found = true;
                break;
            }
            if (!found)
                Problem(*index, "группа не из этого раздела части");
        }
    }

    void DecodeSurface(std::size_t index) {
        TempLevel level;
        level.part = part_.part;
        level.surface = true;
        level.pressureGroup = Place(index);
        const auto p = DecodeLevelPressure(Text(index).substr(2, 3), false);
        if (!p)
            Problem(index, "давление у земли не из трёх цифр");
        level.p = p.value_or(0);
        ReadTemperature(index, level);
        ReadWind(index, level);
        if (p) {
            surfacePressure_ = *p;
            message_.standard.push_back(level);
        }
    }

    void DecodeStandardSurface(std::size_t index, const StandardSurface& surface) {
        TempLevel level;
        level.part = part_.part;
        level.p = surface.p;
        level.pressureGroup = Place(index);
        const auto z = DecodeSurfaceHeight(surface, Text(index).substr(2, 3));
        if (!z.Ok())
            Problem(index, z.error);
        level.z = z.value;
        if (level.z && (surface.p == 850 || surface.p == 700))
            level.z = ThousandsByNeighbour(surface.p, *level.z);
        if (level.z)
            below_ = StandardHeight{surface.p, *level.z};
        ReadTemperature(index, level);
        if (lastWindSurface_ && surface.p >= *lastWindSurface_)
            ReadWind(index, level);
        else
            SkipWindBeyondId(surface);
        message_.standard.push_back(level);
    }

    // 850 and 700 hPa code their height in metres without the thousands: those that put
    // the surface nearest the height the standard atmosphere gives above the surface
    // below it in the same part (85950 after a 925 hPa height of 300 m is 950 m).
    double ThousandsByNeighbour(double p, double z) const {
        if (!below_)
            return z;
        const double expected =
            below_->z + StandardAtmosphereHeight(p) - StandardAtmosphereHeight(below_->p);
        const double metres = std::fmod(z, 1000.0);
        return metres + 1000.0 * std::max(0.0, std::round((expected - metres) / 1000.0));
    }
    // The height of a pressure in the ICAO standard atmosphere's troposphere (gpm).
    static double StandardAtmosphereHeight(double p) {
        return 44330.8 * (1 - std::pow(p / 1013.25, 0.190263));
    }

    // Beyond the Id's last wind surface the code sends no wind group: a group that
    // stands there and opens nothing that may follow is such a wind, named so.
    void SkipWindBeyondId(const StandardSurface& surface) {
        const auto peek = PeekText();
        if (!peek || !IsGroupText(*peek) || OpensWhatFollows(*peek, surface))
            return;
        const std::size_t wind = *Next();
        Problem(wind, (lastWindSurface_ ? "ветер выше " + Hpa(*lastWindSurface_) + " гПа"
                                        : std::string("ветер")) +
                          " не передаётся: Id = " + part_.indicator);
    }
    bool OpensWhatFollows(std::string_view group, const StandardSurface& after) const {
        const std::string_view pp = group.substr(0, 2);
        if (pp == "88" || pp == "77" || pp == "66" || IsRegionalOrNationalIndicator(group) ||
            group == "31313" || group == "41414")
            return true;
        const auto surfaces = StandardSurfaces(part_.part);
        return std::any_of(surfaces.begin(), surfaces.end(), [&](const StandardSurface& s) {
            return s.p < after.p && s.indicator == pp;
        });
    }

    void DecodeTropopause(std::size_t index) {
        if (!part_.tropopauseSection)
            part_.tropopauseSection = Place(index);
        if (Text(index) == "88999") {
            part_.noTropopause = true;
            return;
        }
        TempLevel level;
        level.part = part_.part;
        level.pressureGroup = Place(index);
        const auto p = DecodeLevelPressure(Text(index).substr(2, 3), part_.part == 'C');
        if (!p)
            Problem(index, "давление тропопаузы не из трёх цифр");
        level.p = p.value_or(0);
        ReadTemperature(index, level);
        ReadWind(index, level);
        if (p && AboveGround(index, *p, "тропопауза"))
            message_.tropopauses.push_back(level);
    }

    void DecodeMaxWind(std::size_t index) {
        if (!part_.maxWindSection)
            part_.maxWindSection = Place(index);
        if (Text(index).substr(2) == "999") {
            part_.noMaxWind = true;
            return;
        }
        TempMaxWind wind;
        wind.part = part_.part;
        wind.top = Text(index)[0] == '6';
        wind.pressureGroup = Place(index);
        const auto p = DecodeLevelPressure(Text(index).substr(2, 3), part_.part == 'C');
        if (!p)
            Problem(index, "давление максимального ветра не из трёх цифр");
        wind.p = p.value_or(0);
        ReadWind(index, wind);
        if (const auto shear = PeekText(); shear && IsGroupText(*shear) && (*shear)[0] == '4')
            DecodeShear(*Next(), wind);
        if (p && AboveGround(index, *p, "максимальный ветер"))
            message_.maxWinds.push_back(wind);
    }

    // A level below the part's surface (88095 or 77099 under a 1026 hPa surface) is a
    // problem, not a level.
    bool AboveGround(std::size_t index, double p, std::string_view what) {
        if (!surfacePressure_ || p <= *surfacePressure_)
            return true;
        Problem(index, std::string(what) + " ниже земли: " + Hpa(p) + " гПа, у земли " +
                           Hpa(*surfacePressure_) + " гПа");
        return false;
    }
    static std::string Hpa(double p) {
        const long tenths = std::lround(p * 10);
        std::string text = std::to_string(tenths / 10);
        if (tenths % 10 != 0)
            text += '.' + std::to_string(tenths % 10);
        return text;
    }

    void DecodeShear(std::size_t index, TempMaxWind& wind) {
        wind.shearGroup = Place(index);
        const double unit = part_.knots ? MetresPerSecondPerKnot : 1.0;
        const std::string_view group = Text(index);
        const auto below = Figures(group.substr(1, 2));
        const auto above = Figures(group.substr(3, 2));
        if ((!below && !IsMissing(group.substr(1, 2))) ||
            (!above && !IsMissing(group.substr(3, 2))))
            Problem(index, "сдвиг ветра не из двух цифр");
        if (below)
            wind.shearBelow = *below * unit;
        if (above)
            wind.shearAbove = *above * unit;
    }

    // --- Parts B and D -------------------------------------------------------------

    void DecodeSignificantPart() {
        bool windSection = false;
        bool levelsDone = false;
        char lastNumber = 0; // the figure of the last level's number nn
        while (const auto index = Next()) {
            const std::string_view group = Text(*index);
            // 55555 and 66666 are also the levels 55 at 555 hPa and 66 at 666 hPa: a level
            // when they carry the number that follows the last level's.
            if (!levelsDone && lastNumber && group[0] == NextLevelNumber(lastNumber) &&
                (group == "55555" || group == "66666")) {
                lastNumber = group[0];
                DecodeSignificantLevel(*index, windSection);
                continue;
            }
            if (DecodeClosingSection(*index)) {
                levelsDone = true;
                continue;
            }
            if (!IsGroupText(group)) {
                Problem(*index, "группа не из пяти цифр");
                continue;
            }
            if (group == "21212" && !levelsDone && !windSection) {
                windSection = true;
                lastNumber = 0;
                continue;
            }
            // nn/// ///// : a layer without data between two levels.
            if (!levelsDone && group[0] == group[1] && group[0] != '/' &&
                IsMissing(group.substr(2)) && PeekText() && IsMissing(*PeekText()) &&
                PeekText()->size() == 5) {
                Next();
                continue;
            }
            if (levelsDone || group[0] != group[1] || group[0] == '/') {
                Problem(*index, "группа не из этого раздела части");
                continue;
            }
            lastNumber = group[0];
            DecodeSignificantLevel(*index, windSection);
        }
    }

    // Levels are numbered 00 (the surface), 11, 22 ... 99, then 11 again.
    static char NextLevelNumber(char last) {
        return last == '0' || last == '9' ? '1' : static_cast<char>(last + 1);
    }

    void DecodeSignificantLevel(std::size_t index, bool windSection) {
        TempLevel level;
        level.part = part_.part;
        level.surface = part_.part == 'B' && Text(index).substr(0, 2) == "00";
        level.pressureGroup = Place(index);
        const auto p = DecodeLevelPressure(Text(index).substr(2, 3), part_.part == 'D');
        if (!p)
            Problem(index, "давление уровня не из трёх цифр");
        level.p = p.value_or(0);
        if (windSection)
            ReadWind(index, level);
        else
            ReadTemperature(index, level);
        if (p)
            (windSection ? message_.wind : message_.significant).push_back(level);
    }

    TempMessage& message_;
    TempPart& part_;
    std::span<const MessageGroup> groups_;
    std::size_t next_ = 0;
    std::optional<double> lastWindSurface_; // Id: winds down to this pressure
    std::optional<double> surfacePressure_; // 99PPP of part A
    struct StandardHeight {
        double p;
        double z;
    };
    std::optional<StandardHeight> below_; // the last standard surface decoded with a height
    bool cutReported_ = false;
};

bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20;
}

// The end of a bulletin: NNNN, ETX and other control characters, alone or glued.
bool IsBulletinEnd(std::string_view group) {
    while (!group.empty() && IsControl(group.back()))
        group.remove_suffix(1);
    while (!group.empty() && IsControl(group.front()))
        group.remove_prefix(1);
    return group.empty() || group == "NNNN";
}

bool IsCapitals(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A bulletin's heading line "T1T2A1A2ii CCCC YYGGgg" (USRS01 RUMS 310600) starts here.
bool IsHeading(const std::vector<MessageGroup>& groups, std::size_t i) {
    const std::string_view first = groups[i].text;
    return first.size() == 6 && IsCapitals(first.substr(0, 4)) && Figures(first.substr(4)) &&
           i + 1 < groups.size() && groups[i + 1].line == groups[i].line &&
           groups[i + 1].text.size() == 4 && IsCapitals(groups[i + 1].text);
}

// The groups of the message with their part identifiers ('A' to 'D', else 0).
struct PartGroups {
    std::vector<MessageGroup> groups;
    std::vector<char> identifiers;
    void Add(const MessageGroup& group, char identifier) {
        groups.push_back(group);
        identifiers.push_back(identifier);
    }
};

// The text's groups without the bulletin's framing (ZCZC and its line, NNNN, ETX and
// other control characters, heading lines), every part identifier recognised as people
// type it, with a problem that names what was read, and split off a group glued to it.
PartGroups ReadPartGroups(std::string_view text, TempMessage& message) {
    const std::vector<MessageGroup> all = SplitMessageGroups(text);
    PartGroups result;
    std::optional<int> skippedLine;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const MessageGroup& g = all[i];
        if (g.line == skippedLine || IsBulletinEnd(g.text))
            continue;
        if (g.text == "ZCZC" || IsHeading(all, i)) {
            skippedLine = g.line;
            continue;
        }
        const auto id = ReadPartIdentifier(g.text);
        if (!id) {
            result.Add(g, 0);
            continue;
        }
        const std::string identifier = std::string("TT") + id->part + id->part;
        if (const std::string irregular = id->Irregularity(g.text); !irregular.empty())
            message.problems.push_back(
                {{id->part, 1, g.line, g.column},
                 std::string(g.text),
                 "идентификатор части прочитан как " + identifier + ": " + irregular});
        result.Add({g.text.substr(0, id->length), g.offset, g.line, g.column}, id->part);
        if (id->length < g.text.size())
            result.Add({g.text.substr(id->length), g.offset + id->length, g.line,
                        g.column + static_cast<int>(id->length)},
                       0);
    }
    return result;
}

// The station of the part that starts at start: IIiii after YYGGId, or before NIL.
std::string_view StationOf(const std::vector<MessageGroup>& groups, std::size_t start,
                           std::size_t end) {
    if (start + 2 < end && groups[start + 2].text == "NIL")
        return groups[start + 1].text;
    if (start + 2 < end && groups[start + 2].text.size() == 5 && Figures(groups[start + 2].text))
        return groups[start + 2].text;
    return {};
}

class MessageDecoder {
public:
    MessageDecoder(std::string_view text, TempMessage& message)
        : text_(text), message_(message), read_(ReadPartGroups(text, message)) {}

    void Decode() {
        const auto& groups = read_.groups;
        std::size_t i = 0;
        while (i < groups.size() && !read_.identifiers[i])
            ++i;
        const std::string_view header =
            text_.substr(0, i < groups.size() ? groups[i].offset : text_.size());
        const auto last = header.find_last_not_of(" \t\r\n");
        message_.header =
            std::string(header.substr(0, last == std::string_view::npos ? 0 : last + 1));
        while (i < groups.size())
            i = DecodePart(i);
        ReportOtherStations();
    }

private:
    // The part from its identifier at start; returns where the next part starts.
    std::size_t DecodePart(std::size_t start) {
        const auto& groups = read_.groups;
        std::size_t i = start + 1;
        while (i < groups.size() && groups[i].text != EndOfPart && !read_.identifiers[i])
            ++i;
        const bool ended = i < groups.size() && groups[i].text == EndOfPart;
        const char id = read_.identifiers[start];
        const GroupPlace identifierPlace{id, 1, groups[start].line, groups[start].column};
        const std::string_view station = StationOf(groups, start, i);
        if (!station.empty() && station_.empty())
            station_ = station;
        if (!station.empty() && station != station_) {
            if (otherStations_.empty())
                otherPlace_ = identifierPlace;
            if (otherStations_.find(station) == std::string::npos)
                otherStations_ += (otherStations_.empty() ? "" : ", ") + std::string(station);
            return SkipAfterEnd(i, ended, nullptr);
        }
        const std::string identifier = std::string("TT") + id + id;
        if (decoded_.find(id) != std::string::npos) {
            message_.problems.push_back({identifierPlace, std::string(groups[start].text),
                                         "часть " + identifier + " повторена"});
            return SkipAfterEnd(i, ended, nullptr);
        }
        decoded_ += id;
        TempPart& part = message_.parts.emplace_back();
        part.part = id;
        part.identifier = identifier;
        part.groups = static_cast<int>(i - start);
        part.ended = ended;
        PartDecoder(message_, part, std::span(groups).subspan(start, i - start)).Decode();
        if (!ended)
            message_.problems.push_back({part.lastGroup, std::string(groups[i - 1].text),
                                         "часть не закончена знаком \"=\""});
        return SkipAfterEnd(i, ended, &part, start);
    }

    // Past the "=" of a part to the next identifier; the groups in between belong to no
    // part, a problem each after a decoded part.
    std::size_t SkipAfterEnd(std::size_t i, bool ended, const TempPart* part,
                             std::size_t start = 0) {
        const auto& groups = read_.groups;
        if (!ended)
            return i;
        for (++i; i < groups.size() && !read_.identifiers[i]; ++i)
            if (part && groups[i].text != EndOfPart)
                message_.problems.push_back({{part->part, static_cast<int>(i - start) + 1,
                                              groups[i].line, groups[i].column},
                                             std::string(groups[i].text),
                                             "группа после конца части"});
        return i;
    }

    void ReportOtherStations() {
        if (otherStations_.empty())
            return;
        message_.problems.push_back({otherPlace_, otherStations_.substr(0, 5),
                                     "сводки других станций не разобраны: " + otherStations_});
    }

    std::string_view text_;
    TempMessage& message_;
    PartGroups read_;
    std::string_view station_; // the flight's: that of the first part
    std::string decoded_;      // the parts decoded so far
    std::string otherStations_;
    GroupPlace otherPlace_;
};

// At most MaxMessageBytes, cut at a line end or blank so that no group is split.
std::string_view DecodedPart(std::string_view text) {
    if (text.size() <= MaxMessageBytes)
        return text;
    const std::size_t cut = text.substr(0, MaxMessageBytes).find_last_of(" \t\r\n");
    return text.substr(0, cut == std::string_view::npos ? MaxMessageBytes : cut);
}

} // namespace

TempMessage DecodeTempMessage(std::string_view text) noexcept {
    TempMessage message;
    try {
        const std::string_view decoded = DecodedPart(text);
        MessageDecoder(decoded, message).Decode();
        if (decoded.size() < text.size()) {
            const int lines = static_cast<int>(std::count(decoded.begin(), decoded.end(), '\n'));
            message.problems.push_back({{'-', 0, lines, 0},
                                        "",
                                        "файл КН-04 больше 256 КиБ: разобраны первые " +
                                            std::to_string(decoded.size()) + " байт, до строки " +
                                            std::to_string(lines + 1)});
        }
    } catch (...) {
        // Out of memory: what was decoded so far stands.
    }
    return message;
}

} // namespace vkt
