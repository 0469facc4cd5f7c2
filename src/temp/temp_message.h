// A КН-04 message (WMO code form FM 35 TEMP) as decoded: its parts A to D, the levels
// of every section and the groups that could not be decoded. Units hPa, gpm, °C, degrees
// and m/s whatever unit the message codes its winds in; a value the message gives as
// missing ("/") is absent.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vkt {

// Where a group stands: its part ('A' to 'D'), its number in the part (the identifier
// TTAA is 1, YYGGId 2, IIiii 3 ...), and its line and column in the message text (both
// from 0). The header has part '-'.
struct GroupPlace {
    char part = '-';
    int position = 0;
    int line = 0;
    int column = 0;
};

// One level of a section: a standard surface, the surface, a significant level, a wind
// level or a tropopause. Each value remembers the group it was coded in.
struct TempLevel {
    char part = 'A';
    bool surface = false;     // 99PPP of part A, 00PPP of parts B and D
    double p = 0;             // hPa
    std::optional<double> z;  // gpm, standard surfaces only
    std::optional<double> t;  // °C
    std::optional<double> dd; // dew-point depression, °C
    std::optional<double> dir;
    std::optional<double> speed; // m/s
    GroupPlace pressureGroup;    // PPhhh, 99PPP, nnPPP, 88PPP
    GroupPlace temperatureGroup; // TTTaDD
    GroupPlace windGroup;        // dddff
};

// A maximum-wind group 77PPP or 66PPP (66: the wind at the top of the sounding) with
// its wind and the optional shear group 4vbvbvava (m/s in the 1 km below and above).
struct TempMaxWind {
    char part = 'A';
    bool top = false;
    double p = 0;
    std::optional<double> dir;
    std::optional<double> speed;
    std::optional<double> shearBelow;
    std::optional<double> shearAbove;
    GroupPlace pressureGroup;
    GroupPlace windGroup;
    GroupPlace shearGroup;
};

struct TempPart {
    char part = 'A';
    std::string identifier;           // "TTAA" ...
    std::optional<int> day;           // YY without the 50 of the knots
    std::optional<int> hour;          // GG, the nominal hour UTC
    bool knots = false;               // YY + 50: speeds coded in knots
    std::string indicator;            // Id (A, C), a4 (B) or "/" (D), as coded
    std::string station;              // IIiii
    bool nil = false;                 // "NIL": nothing observed
    bool ended = false;               // closed by "="
    bool noTropopause = false;        // 88999
    bool noMaxWind = false;           // 77999
    std::optional<std::string> sonde; // srrarasasa of 31313
    std::optional<int> launchHour;    // 8GGgg of 31313
    std::optional<int> launchMinute;
    std::vector<std::string> cloudGroups;    // after 41414
    std::vector<std::string> regionalGroups; // 51515 ... 59595 and what follows them
    int groups = 0;                          // groups of the part, the identifier included
    GroupPlace dayGroup;
    GroupPlace launchGroup;
    std::optional<GroupPlace> tropopauseSection; // the first 88 group
    std::optional<GroupPlace> maxWindSection;    // the first 77 or 66 group
    GroupPlace lastGroup;
};

struct TempProblem {
    GroupPlace place;
    std::string text;   // the group as written
    std::string reason; // why it could not be decoded
};

struct TempMessage {
    std::string header; // the text before the first part
    std::vector<TempPart> parts;
    std::vector<TempLevel> standard;    // the surface of part A first, then by part
    std::vector<TempLevel> significant; // parts B and D, section 5
    std::vector<TempLevel> wind;        // parts B and D, 21212
    std::vector<TempLevel> tropopauses; // 88PPP of parts A and C
    std::vector<TempMaxWind> maxWinds;  // 77PPP / 66PPP of parts A and C
    std::vector<TempProblem> problems;

    const TempPart* Part(char part) const {
        for (const TempPart& p : parts)
            if (p.part == part)
                return &p;
        return nullptr;
    }
};

} // namespace vkt
