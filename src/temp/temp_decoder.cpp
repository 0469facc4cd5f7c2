#include "temp/temp_decoder.h"

#include "temp/message_groups.h"
#include "temp/temp_groups.h"

#include <span>
#include <string>

namespace vkt {

namespace {

constexpr std::string_view EndOfPart = "=";

// 'A' to 'D' for a part identifier, else 0.
char PartOfIdentifier(std::string_view group) {
    if (group.size() != 4 || group.substr(0, 2) != "TT")
        return 0;
    if (group[2] == group[3] && group[2] >= 'A' && group[2] <= 'D')
        return group[2];
    return 0;
}

// 51515 to 59595 (regional) and 61616 to 69696 (national): these groups and every
// group after them in the part are kept as text.
bool IsRegionalOrNationalIndicator(std::string_view group) {
    if (group.size() != 5 || group[1] != '1' || group[3] != '1')
        return false;
    const char j = group[0];
    return (j == '5' || j == '6') && group[2] == j && group[4] == j;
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
        if (p)
            message_.standard.push_back(level);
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
        ReadTemperature(index, level);
        if (lastWindSurface_ && surface.p >= *lastWindSurface_)
            ReadWind(index, level);
        message_.standard.push_back(level);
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
        if (p)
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
        if (p)
            message_.maxWinds.push_back(wind);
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
        while (const auto index = Next()) {
            const std::string_view group = Text(*index);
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
                continue;
            }
            if (levelsDone || group[0] != group[1] || group[0] == '/') {
                Problem(*index, "группа не из этого раздела части");
                continue;
            }
            DecodeSignificantLevel(*index, windSection);
        }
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
    bool cutReported_ = false;
};

void DecodeParts(std::string_view text, TempMessage& message) {
    const std::vector<MessageGroup> groups = SplitMessageGroups(text);
    std::size_t i = 0;
    while (i < groups.size() && !PartOfIdentifier(groups[i].text))
        ++i;
    const std::string_view header =
        text.substr(0, i < groups.size() ? groups[i].offset : text.size());
    const auto last = header.find_last_not_of(" \t\r\n");
    message.header = std::string(header.substr(0, last == std::string_view::npos ? 0 : last + 1));
    while (i < groups.size()) {
        const std::size_t start = i++;
        while (i < groups.size() && groups[i].text != EndOfPart &&
               !PartOfIdentifier(groups[i].text))
            ++i;
        TempPart& part = message.parts.emplace_back();
        part.part = PartOfIdentifier(groups[start].text);
        part.identifier = std::string(groups[start].text);
        part.groups = static_cast<int>(i - start);
        part.ended = i < groups.size() && groups[i].text == EndOfPart;
        PartDecoder(message, part, std::span(groups).subspan(start, i - start)).Decode();
        if (!part.ended) {
            message.problems.push_back({part.lastGroup, std::string(groups[i - 1].text),
                                        "часть не закончена знаком \"=\""});
            continue;
        }
        // Groups between the end of a part and the next identifier belong to no part.
        for (++i; i < groups.size() && !PartOfIdentifier(groups[i].text); ++i)
            if (groups[i].text != EndOfPart)
                message.problems.push_back(
                    {{part.part, static_cast<int>(i - start) + 1, groups[i].line, groups[i].column},
                     std::string(groups[i].text),
                     "группа после конца части"});
    }
}

} // namespace

TempMessage DecodeTempMessage(std::string_view text) noexcept {
    TempMessage message;
    try {
        DecodeParts(text, message);
    } catch (...) {
        // Out of memory: what was decoded so far stands.
    }
    return message;
}

} // namespace vkt
