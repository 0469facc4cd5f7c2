#include "flight_families.h"

#include <algorithm>
#include <initializer_list>

namespace vkt::pipeline {

namespace {

Outcome ErrorBox() {
    return {Outcome::ErrorBox, {}};
}
Outcome Nothing() {
    return {Outcome::Nothing, {}};
}
Outcome Missing(std::string_view bareName) {
    return {Outcome::Message, std::string(bareName) + " отсутствует!"};
}

// Lines of the prefix that end inside it (their LF included) and pass the test.
template <class Test> int CompleteLines(std::string_view prefix, Test test) {
    int count = 0;
    int index = 0;
    for (std::size_t start = 0, lf; (lf = prefix.find('\n', start)) != std::string_view::npos;
         start = lf + 1, ++index) {
        std::string_view line = prefix.substr(start, lf - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        count += test(index, line) ? 1 : 0;
    }
    return count;
}

// Every line from the given one (counting from 0) is a record: the table under a header.
RecordCounter LinesFrom(int first) {
    return [first](std::string_view prefix) {
        return CompleteLines(prefix,
                             [first](int index, std::string_view) { return index >= first; });
    };
}

RecordCounter LinesAt(std::initializer_list<int> indices) {
    return [wanted = std::vector<int>(indices)](std::string_view prefix) {
        return CompleteLines(prefix, [&](int index, std::string_view) {
            return std::find(wanted.begin(), wanted.end(), index) != wanted.end();
        });
    };
}

RecordCounter LinesOfLength(std::size_t length) {
    return [length](std::string_view prefix) {
        return CompleteLines(
            prefix, [length](int, std::string_view line) { return line.size() == length; });
    };
}

RecordCounter LinesStartingWith(char letter) {
    return [letter](std::string_view prefix) {
        return CompleteLines(
            prefix, [letter](int, std::string_view line) { return line.starts_with(letter); });
    };
}

// Fixed-size records behind a header; a partial last record does not count.
RecordCounter WholeRecords(std::size_t header, std::size_t size) {
    return [header, size](std::string_view prefix) {
        return prefix.size() < header ? 0 : static_cast<int>((prefix.size() - header) / size);
    };
}

// The flight of a family is loaded as secondary over another primary flight first (so
// that the secondary command meets every damaged file too), then as primary.
constexpr std::size_t SecondaryStep = 1;
constexpr std::size_t PrimaryStep = 2;

// The point lines of the special-points fixture (the other lines hold the block counts).
RecordCounter SpecialPointLines() {
    return LinesAt({1, 2, 3, 5, 6, 8, 9, 10, 12});
}
const std::vector<std::string> SpecialPointSeries{"Ds1", "Vs1", "Ts1", "Us1"};

// The files that a level flight (kinds 1 and 2) reads beside its level file and profile:
// telemetry, coordinates, special points and station, by their paths and message names.
std::vector<FlightFile> CompanionFiles(const std::string& folder, const std::string& base,
                                       std::string_view tu, std::string_view crd,
                                       bool specialPoints) {
    std::vector<FlightFile> files{
        {folder + base + std::string(tu),
         ErrorBox(),
         Missing(base + ".tu"),
         LinesFrom(0),
         {{PrimaryStep, {"tlmT1"}}, {SecondaryStep, {"tlmT2"}}}},
        {folder + base + std::string(crd),
         ErrorBox(),
         Missing(base + ".CRD"),
         LinesFrom(0),
         {{PrimaryStep, {"SRSeries"}}, {SecondaryStep, {"R2"}}}},
        {folder + base + ".info", ErrorBox(), Nothing()},
    };
    if (specialPoints)
        files.push_back({folder + base + ".SPoints",
                         ErrorBox(),
                         Nothing(),
                         SpecialPointLines(),
                         {{PrimaryStep, SpecialPointSeries}}});
    return files;
}

const Step AvkApPrimary{Command::Primary, {"avkap/20090101-1200.TAE3"}, 1};
const Step TuCrdPrimary{Command::Primary, {"raw/20081230-0630.TU"}, 4};

// Another primary flight, this flight as secondary, this flight as primary, both
// exports, clear.
std::vector<Step> FlightScript(const Step& otherPrimary, std::vector<std::string> primaryAnswers,
                               int kind, std::string secondaryAnswer, int entry) {
    return {otherPrimary,
            {Command::Secondary, {std::move(secondaryAnswer)}, entry},
            {Command::Primary, std::move(primaryAnswers), kind},
            {Command::ExportStaticMap, {}},
            {Command::ExportKml, {}},
            {Command::ClearSecondary, {}}};
}

// A primary АВК-АП flight, then the secondary command of another family.
std::vector<Step> SecondaryFlightScript(Command secondary, std::vector<std::string> answers) {
    return {AvkApPrimary,
            {secondary, std::move(answers)},
            {Command::ExportStaticMap, {}},
            {Command::ExportKml, {}},
            {Command::ClearSecondary, {}}};
}

SessionSettings Settings(int kind, bool periods) {
    SessionSettings settings;
    settings.FileKind = FileKindOfConfigurationValue(kind);
    settings.TdRequest = periods;
    return settings;
}

std::vector<FlightFamily> MakeFamilies() {
    std::vector<FlightFamily> families;

    FlightFamily avkap{
        "AvkAp",
        Settings(1, false),
        FlightScript(TuCrdPrimary, {"avkap/20090101-1200.TAE3"}, 1, "avkap/20090101-1200.TAE3", 1),
        {}};
    avkap.files = {
        {"avkap/20090101-1200.TAE3",
         ErrorBox(),
         ErrorBox(),
         LinesFrom(3),
         {{PrimaryStep, {"T1"}}, {SecondaryStep, {"T2"}}}},
        {"avkap/20090101-1200.KN4", ErrorBox(), Missing("20090101-1200.KN4")},
        {"avkap/20090101-1200.RAWDATA",
         ErrorBox(),
         Nothing(),
         LinesFrom(3),
         {{PrimaryStep, {"rT1"}}}},
    };
    for (FlightFile& f : CompanionFiles("avkap/", "20090101-1200", ".tu", ".CRD", true))
        avkap.files.push_back(std::move(f));
    families.push_back(std::move(avkap));

    FlightFamily marl{"Marl",
                      Settings(2, true),
                      FlightScript(TuCrdPrimary,
                                   {"marl/20081231-0630.TAE03", "marl/20081231-0700.TD"}, 2,
                                   "marl/20081231-0630.TAE03", 2),
                      {}};
    marl.files = {
        {"marl/20081231-0630.TAE03",
         ErrorBox(),
         ErrorBox(),
         LinesFrom(2),
         {{PrimaryStep, {"T1"}}, {SecondaryStep, {"T2"}}}},
        {"marl/20081231-0630.KN04", ErrorBox(), Missing("20081231-0630.KN04")},
        {"marl/20081231-0630.prof.1",
         ErrorBox(),
         Nothing(),
         LinesFrom(2),
         {{PrimaryStep, {"rT1"}}}},
        {"marl/20081231-0700.TD", ErrorBox(), ErrorBox(), LinesFrom(0), {{PrimaryStep, {"Tr"}}}},
    };
    for (FlightFile& f : CompanionFiles("marl/", "20081231-0630", ".TU", ".crd", true))
        marl.files.push_back(std::move(f));
    families.push_back(std::move(marl));

    FlightFamily vektor{"Vektor",
                        Settings(2, true),
                        FlightScript(TuCrdPrimary,
                                     {"vektor/20090315-0000.TAE3", "vektor/20090315-0000.CD"}, 2,
                                     "vektor/20090315-0000.TAE3", 2),
                        {}};
    vektor.files = {
        {"vektor/20090315-0000.TAE3",
         ErrorBox(),
         ErrorBox(),
         LinesFrom(2),
         {{PrimaryStep, {"T1"}}, {SecondaryStep, {"T2"}}}},
        {"vektor/20090315-0000.KN4", ErrorBox(), Missing("20090315-0000.KN4")},
        {"vektor/20090315-0000.RAW", ErrorBox(), Nothing(), LinesFrom(2), {{PrimaryStep, {"rT1"}}}},
        {"vektor/20090315-0000.CD", ErrorBox(), ErrorBox(), LinesFrom(1), {{PrimaryStep, {"Tr"}}}},
    };
    for (FlightFile& f : CompanionFiles("vektor/", "20090315-0000", ".tu", ".CRD", false))
        vektor.files.push_back(std::move(f));
    families.push_back(std::move(vektor));

    const FlightFile rawTu{"raw/20081230-0630.TU",
                           ErrorBox(),
                           Missing("20081230-0630.tu"),
                           LinesFrom(0),
                           {{PrimaryStep, {"tlmT1"}}, {SecondaryStep, {"tlmT2"}}}};
    const FlightFile rawCrd{"raw/20081230-0630.CRD",
                            ErrorBox(),
                            Missing("20081230-0630.CRD"),
                            LinesFrom(0),
                            {{PrimaryStep, {"SRSeries"}}, {SecondaryStep, {"R2"}}}};
    // Kind 3: the chosen RAW file only names the flight and is never read.
    families.push_back(
        {"RawKind3",
         Settings(3, false),
         FlightScript(AvkApPrimary, {"raw/20081230-0630.RAW"}, 3, "raw/20081230-0630.CRD", 3),
         {{"raw/20081230-0630.RAW", Nothing(), Nothing()}, rawTu, rawCrd}});
    // Kind 4: the chosen TU file is the telemetry file itself.
    FlightFile chosenTu = rawTu;
    chosenTu.gone = Missing("20081230-0630.TU");
    families.push_back(
        {"TuCrdKind4",
         Settings(4, false),
         FlightScript(AvkApPrimary, {"raw/20081230-0630.TU"}, 4, "raw/20081230-0630.TU", 3),
         {chosenTu, rawCrd}});

    families.push_back({"AvkM",
                        Settings(1, false),
                        SecondaryFlightScript(Command::SecondaryM, {"avkm/KN123456.789"}),
                        {{"avkm/KN123456.789",
                          ErrorBox(),
                          ErrorBox(),
                          LinesOfLength(50),
                          {{SecondaryStep, {"T2"}}}},
                         {"avkm/KN123456",
                          ErrorBox(),
                          Nothing(),
                          LinesStartingWith('t'),
                          {{SecondaryStep, {"tlmT2"}}}}}});

    // The level and coordinate readers of АВК-ЛОТ report nothing; the RES text must be there.
    families.push_back({"AvkLot",
                        Settings(1, false),
                        SecondaryFlightScript(Command::SecondaryLot,
                                              {"lot/RESULT/A0011231.EDT", "lot/DATA/A0011231.CR1"}),
                        {{"lot/RESULT/A0011231.EDT",
                          Nothing(),
                          Nothing(),
                          WholeRecords(32, 44),
                          {{SecondaryStep, {"T2"}}}},
                         {"lot/RESULT/A0011231.RES", ErrorBox(), ErrorBox()},
                         {"lot/DATA/A0011231.CR1",
                          Nothing(),
                          Nothing(),
                          WholeRecords(17, 21),
                          {{SecondaryStep, {"R2"}}}}}});
    return families;
}

} // namespace

bool FlightFamily::Chosen(const FlightFile& file) const {
    return std::any_of(script.begin(), script.end(), [&](const Step& step) {
        return std::find(step.answers.begin(), step.answers.end(), file.path) != step.answers.end();
    });
}

const Step& LastPrimary(const std::vector<Step>& script) {
    return *std::find_if(script.rbegin(), script.rend(),
                         [](const Step& step) { return step.command == Command::Primary; });
}

const std::string& FlightFamily::ExportedFlight() const {
    return LastPrimary(script).answers.front();
}

bool FlightFamily::Exportable() const {
    const int kind = LastPrimary(script).entry;
    return kind == 1 || kind == 2;
}

const std::vector<FlightFamily>& FlightFamilies() {
    static const std::vector<FlightFamily> families = MakeFamilies();
    return families;
}

} // namespace vkt::pipeline
