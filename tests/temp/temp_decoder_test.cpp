#include "temp/temp_decoder.h"

#include "temp/temp_groups.h"

#include "temp_test_flight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vkt {
namespace {

const TempLevel* LevelAt(const std::vector<TempLevel>& levels, char part, double p) {
    const auto found = std::find_if(levels.begin(), levels.end(),
                                    [&](const TempLevel& l) { return l.part == part && l.p == p; });
    return found == levels.end() ? nullptr : &*found;
}

TEST(TempDecoder, WholeMessageOfAllFourParts) {
    const std::string text = "KN-04 27612\r\n"
                             "TTAA 31061 27612 99005 10458 18003 00192 10028 18504\r\n"
                             "92822 05230 20008 85497 00650 22010 70046 08156 24015\r\n"
                             "50562 22956 25022 40725 33557 25528 30922 47759 26035\r\n"
                             "25044 54161 26542 20183 56962 27052 15364 56165 27540\r\n"
                             "10625 58567 28025 88220 57365 26548 77200 27052 41008\r\n"
                             "31313 58708 80615=\r\n"
                             "TTBB 31068 27612 00005 10458 11960 07244 22220 57365\r\n"
                             "21212 00005 18003 11900 20509\r\n"
                             "31313 58708 80615 41414 32567 51515 10164 00094=\r\n"
                             "TTCC 31061 27612 70855 60358 28515 50071 58958 29010\r\n"
                             "88999 77999=\r\n"
                             "TTDD 3106/ 27612 11850 591// 22400 575//\r\n"
                             "21212 11850 28520=\r\n";
    const TempMessage m = DecodeTempMessage(text);
    EXPECT_TRUE(m.problems.empty()) << m.problems.front().text << ": " << m.problems.front().reason;
    EXPECT_EQ(m.header, "KN-04 27612");
    ASSERT_EQ(m.parts.size(), 4u);
    const TempPart& a = m.parts[0];
    EXPECT_EQ(a.part, 'A');
    EXPECT_EQ(a.day, 31);
    EXPECT_EQ(a.hour, 6);
    EXPECT_EQ(a.station, "27612");
    EXPECT_EQ(a.indicator, "1");
    EXPECT_TRUE(a.ended);
    EXPECT_EQ(a.launchHour, 6);
    EXPECT_EQ(a.launchMinute, 15);
    EXPECT_EQ(a.sonde, "58708");
    EXPECT_TRUE(m.parts[2].noTropopause);
    EXPECT_TRUE(m.parts[2].noMaxWind);
    EXPECT_EQ(m.parts[1].cloudGroups, std::vector<std::string>{"32567"});
    EXPECT_EQ(m.parts[1].regionalGroups, (std::vector<std::string>{"51515", "10164", "00094"}));

    ASSERT_EQ(m.standard.size(), 1u + 11 + 2);
    const TempLevel& surface = m.standard.front();
    EXPECT_TRUE(surface.surface);
    EXPECT_EQ(surface.p, 1005);
    EXPECT_EQ(surface.t, 10.4);
    EXPECT_EQ(surface.dd, 8.0);
    EXPECT_EQ(surface.dir, 180);
    EXPECT_EQ(surface.speed, 3);
    const TempLevel* p500 = LevelAt(m.standard, 'A', 500);
    ASSERT_NE(p500, nullptr);
    EXPECT_EQ(p500->z, 5620);
    EXPECT_EQ(p500->t, -22.9);
    EXPECT_EQ(p500->dd, 6.0);
    EXPECT_EQ(p500->temperatureGroup.position, 20);
    EXPECT_EQ(p500->temperatureGroup.line, 3);
    EXPECT_EQ(p500->temperatureGroup.column, 6);
    EXPECT_EQ(LevelAt(m.standard, 'A', 700)->z, 3046);
    EXPECT_EQ(LevelAt(m.standard, 'A', 250)->z, 10440);
    EXPECT_EQ(LevelAt(m.standard, 'C', 70)->z, 18550);
    EXPECT_EQ(LevelAt(m.standard, 'C', 50)->z, 20710);

    ASSERT_EQ(m.tropopauses.size(), 1u);
    EXPECT_EQ(m.tropopauses[0].p, 220);
    EXPECT_EQ(m.tropopauses[0].t, -57.3);
    ASSERT_EQ(m.maxWinds.size(), 1u);
    EXPECT_EQ(m.maxWinds[0].p, 200);
    EXPECT_EQ(m.maxWinds[0].speed, 52);
    EXPECT_EQ(m.maxWinds[0].shearBelow, 10);
    EXPECT_EQ(m.maxWinds[0].shearAbove, 8);

    ASSERT_EQ(m.significant.size(), 3u + 2);
    EXPECT_TRUE(m.significant[0].surface);
    EXPECT_EQ(m.significant[1].p, 960);
    EXPECT_EQ(m.significant[1].t, 7.2); // +7.3 coded with even tenths
    EXPECT_EQ(m.significant[1].dd, 4.4);
    const TempLevel* p85 = LevelAt(m.significant, 'D', 85);
    ASSERT_NE(p85, nullptr);
    EXPECT_EQ(p85->t, -59.1);
    EXPECT_FALSE(p85->dd);
    ASSERT_EQ(m.wind.size(), 3u);
    EXPECT_EQ(m.wind[1].p, 900);
    EXPECT_EQ(m.wind[1].dir, 205);
    EXPECT_EQ(m.wind[2].p, 85);
}

TEST(TempDecoder, KnotsAndTheLastWindSurface) {
    // YY + 50: knots; Id 5: no wind groups above 500 hPa.
    const TempMessage m =
        DecodeTempMessage("TTAA 56125 27612 99005 10458 18010 00192 10028 27615\r\n"
                          "50562 22956 25022 40725 33557 30922 47759 88999 77999=");
    EXPECT_TRUE(m.problems.empty());
    ASSERT_EQ(m.parts.size(), 1u);
    EXPECT_TRUE(m.parts[0].knots);
    EXPECT_EQ(m.parts[0].day, 6);
    EXPECT_EQ(m.parts[0].hour, 12);
    ASSERT_EQ(m.standard.size(), 5u);
    EXPECT_NEAR(*m.standard[0].speed, 10 * MetresPerSecondPerKnot, 1e-9);
    EXPECT_NEAR(*m.standard[1].speed, 115 * MetresPerSecondPerKnot, 1e-9);
    EXPECT_EQ(m.standard[2].dir, 250);
    EXPECT_EQ(m.standard[3].p, 400);
    EXPECT_EQ(m.standard[3].t, -33.5);
    EXPECT_FALSE(m.standard[3].speed);
    EXPECT_EQ(m.standard[4].z, 9220);
    EXPECT_TRUE(m.parts[0].noTropopause);
    EXPECT_TRUE(m.parts[0].noMaxWind);
}

TEST(TempDecoder, MissingValuesAndSurfacesBelowGround) {
    const TempMessage m =
        DecodeTempMessage("TTAA 81061 27612 99965 05658 18003 00320 ///// /////\r\n"
                          "92685 ///// ///// 85330 ///// 22010=");
    EXPECT_TRUE(m.problems.empty());
    ASSERT_EQ(m.standard.size(), 4u);
    EXPECT_EQ(m.standard[0].p, 965);
    EXPECT_EQ(m.standard[1].z, 320);
    EXPECT_FALSE(m.standard[1].t);
    EXPECT_FALSE(m.standard[1].speed);
    EXPECT_EQ(m.standard[3].z, 1330);
    EXPECT_FALSE(m.standard[3].t);
    EXPECT_EQ(m.standard[3].dir, 220);
}

TEST(TempDecoder, GarbageGroupsAreProblemsAndDecodingGoesOn) {
    const TempMessage m =
        DecodeTempMessage("TTAA 81061 27612 99005 10458 18003\r\n"
                          "00192 1X028 18504 ABC 92822 05230 20008 85497 00650 36505=");
    ASSERT_EQ(m.problems.size(), 3u);
    EXPECT_EQ(m.problems[0].text, "1X028");
    EXPECT_EQ(m.problems[0].place.part, 'A');
    EXPECT_EQ(m.problems[0].place.position, 8);
    EXPECT_EQ(m.problems[0].place.line, 1);
    EXPECT_EQ(m.problems[0].place.column, 6);
    EXPECT_EQ(m.problems[1].text, "ABC");
    EXPECT_EQ(m.problems[2].text, "36505");
    // The levels around the bad groups are decoded.
    ASSERT_EQ(m.standard.size(), 4u);
    EXPECT_EQ(m.standard[1].z, 192);
    EXPECT_FALSE(m.standard[1].t);
    EXPECT_EQ(m.standard[1].dir, 185);
    EXPECT_EQ(m.standard[2].t, 5.2);
    EXPECT_EQ(m.standard[3].z, 1497);
    EXPECT_FALSE(m.standard[3].dir);
}

TEST(TempDecoder, CutMessageKeepsWhatWasDecoded) {
    const TempMessage m =
        DecodeTempMessage("TTAA 81061 27612 99005 10458 18003 00192 10028 18504 92822");
    ASSERT_EQ(m.problems.size(), 2u);
    EXPECT_EQ(m.problems[0].text, "92822");
    EXPECT_EQ(m.problems[0].reason, "часть обрывается, нет группы температуры");
    EXPECT_EQ(m.problems[1].reason, "часть не закончена знаком \"=\"");
    ASSERT_EQ(m.standard.size(), 3u);
    EXPECT_EQ(m.standard[1].t, 10.0);
    EXPECT_EQ(m.standard[2].z, 822);
    EXPECT_FALSE(m.parts[0].ended);

    const TempMessage shortest = DecodeTempMessage("header only\nTTBB");
    ASSERT_EQ(shortest.parts.size(), 1u);
    EXPECT_EQ(shortest.header, "header only");
    EXPECT_EQ(shortest.problems.size(), 2u);
}

TEST(TempDecoder, NilPartsAndGroupsOutsideParts) {
    const TempMessage m = DecodeTempMessage("TTAA 81061 27612 NIL= 12345 TTBB 81068 27612 NIL=");
    ASSERT_EQ(m.parts.size(), 2u);
    EXPECT_TRUE(m.parts[0].nil);
    EXPECT_TRUE(m.parts[1].nil);
    ASSERT_EQ(m.problems.size(), 1u);
    EXPECT_EQ(m.problems[0].text, "12345");
    EXPECT_EQ(m.problems[0].reason, "группа после конца части");
}

TEST(TempDecoder, BuiltMessageOfTheTestFlightDecodesCleanly) {
    const TempMessage m = DecodeTempMessage(test::BuildTestMessage(test::TestFlight()).Text());
    EXPECT_TRUE(m.problems.empty());
    EXPECT_EQ(m.parts.size(), 4u);
    EXPECT_EQ(m.standard.size(), 1u + 11 + 5);
    EXPECT_EQ(LevelAt(m.standard, 'C', 10)->z, 31080);
}

// Forms of real bulletins: each decodes to what the message means, with a problem only
// where the message is at fault, and never loses a part.
TEST(TempDecoder, FormsOfRealBulletins) {
    const auto reasons = [](const TempMessage& m) {
        std::string text;
        for (const TempProblem& p : m.problems)
            text += p.text + ": " + p.reason + "\n";
        return text;
    };
    const auto partsOf = [](const TempMessage& m) {
        std::string parts;
        for (const TempPart& p : m.parts)
            parts += p.part;
        return parts;
    };
    struct Case {
        const char* name;
        std::string text;
        std::function<void(const TempMessage&)> expect;
    };
    const Case cases[] = {
        {"regional section 52525 ends the levels",
         "TTBB 31068 27612 00005 10433 11960 07241 52525 10164 00094=",
         [&](const TempMessage& m) {
             EXPECT_EQ(reasons(m), "");
             EXPECT_EQ(m.significant.size(), 2u);
             EXPECT_EQ(m.parts[0].regionalGroups,
                       (std::vector<std::string>{"52525", "10164", "00094"}));
         }},
        {"national section 62626 after 21212 invents no wind level",
         "TTBB 31068 27612 00005 10433 21212 00005 18003 62626 11111 22222=",
         [&](const TempMessage& m) {
             EXPECT_EQ(reasons(m), "");
             EXPECT_EQ(m.wind.size(), 1u);
         }},
        {"a part sent twice is decoded once",
         "TTAA 31061 27612 99005 10433 18003=\nTTAA 31061 27612 99005 10433 18003=",
         [&](const TempMessage& m) {
             EXPECT_EQ(partsOf(m), "A");
             EXPECT_EQ(m.standard.size(), 1u);
             EXPECT_EQ(reasons(m), "TTAA: часть TTAA повторена\n");
         }},
        {"850 hPa thousands from the 925 hPa height",
         "TTAA 31061 27612 99005 10433 18003 00105 10433 18003 92300 05250 20008 "
         "85950 00657 22010 70560 08159 24015=",
         [&](const TempMessage& m) {
             EXPECT_EQ(reasons(m), "");
             EXPECT_EQ(LevelAt(m.standard, 'A', 850)->z, 950);
             EXPECT_EQ(LevelAt(m.standard, 'A', 700)->z, 2560);
         }},
        {"850 and 700 hPa in an ordinary sounding",
         "TTAA 31061 27612 99005 10433 18003 00152 10037 18504 92800 05250 20008 "
         "85470 00657 22010 70960 08159 24015=",
         [&](const TempMessage& m) {
             EXPECT_EQ(LevelAt(m.standard, 'A', 850)->z, 1470);
             EXPECT_EQ(LevelAt(m.standard, 'A', 700)->z, 2960);
         }},
        {"tropopause and maximum wind below the surface",
         "TTAA 31061 27612 99026 10433 18003 88095 10433 18003 77099 18003=",
         [&](const TempMessage& m) {
             EXPECT_TRUE(m.tropopauses.empty());
             EXPECT_TRUE(m.maxWinds.empty());
             EXPECT_EQ(reasons(m),
                       "88095: тропопауза ниже земли: 1095 гПа, у земли 1026 гПа\n"
                       "77099: максимальный ветер ниже земли: 1099 гПа, у земли 1026 гПа\n");
         }},
        {"wind beyond the Id of part C", "TTCC 31077 27612 70855 60358 28515 50071 58958 29010=",
         [&](const TempMessage& m) {
             EXPECT_EQ(reasons(m), "29010: ветер выше 70 гПа не передаётся: Id = 7\n");
             EXPECT_EQ(m.standard.size(), 2u);
         }},
        {"identifiers in Cyrillic look-alikes, lower case and glued",
         "ТТАА 31061 27612 99005 10433 18003=\nttbb 31068 27612 00005 10433=\n"
         "TTCC31071 27612 70855 60358 28515=\nТТDD 3106/ 27612 11850 591//=",
         [&](const TempMessage& m) {
             EXPECT_EQ(partsOf(m), "ABCD");
             EXPECT_EQ(m.parts[2].day, 31);
             EXPECT_EQ(m.parts[0].identifier, "TTAA");
             EXPECT_EQ(reasons(m),
                       "ТТАА: идентификатор части прочитан как TTAA: русские буквы\n"
                       "ttbb: идентификатор части прочитан как TTBB: строчные буквы\n"
                       "TTCC31071: идентификатор части прочитан как TTCC: слит с группой 31071\n"
                       "ТТDD: идентификатор части прочитан как TTDD: русские буквы\n");
         }},
        {"NIL keeps its station", "TTAA 72576 NIL=",
         [&](const TempMessage& m) {
             EXPECT_EQ(reasons(m), "");
             ASSERT_EQ(partsOf(m), "A");
             EXPECT_EQ(m.parts[0].station, "72576");
             EXPECT_TRUE(m.parts[0].nil);
         }},
        {"reports of other stations are named once",
         "TTAA 31061 27612 99005 10433 18003=\nTTAA 31061 27730 99005 10433 18003=\n"
         "TTBB 31068 27731 00005 10433=\nTTBB 31068 27612 00005 10433=",
         [&](const TempMessage& m) {
             EXPECT_EQ(partsOf(m), "AB");
             EXPECT_EQ(m.parts[1].station, "27612");
             EXPECT_EQ(reasons(m), "27730: сводки других станций не разобраны: 27730, 27731\n");
         }},
        {"bulletin framing and missing layers",
         "ZCZC 123\r\nUSRS01 RUMS 310600\r\nTTAA 31061 27612 99005 10433 18003=\r\n"
         "USRS02 RUMS 310600 RRA\r\nTTBB 31068 27612 00005 10433 11960 07241 22/// ///// "
         "33780 03558=\r\nNNNN\x03",
         [&](const TempMessage& m) {
             EXPECT_EQ(reasons(m), "");
             EXPECT_EQ(partsOf(m), "AB");
             EXPECT_EQ(m.significant.size(), 3u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.expect(DecodeTempMessage(c.text));
    }
}

TEST(TempDecoder, OnlyTheFirst256KiBAreDecoded) {
    std::string text = "TTAA 31061 27612 99005 10433 18003=\n";
    while (text.size() < 300 * 1024)
        text += "11111 22222 33333 44444 55555 66666\n";
    const TempMessage m = DecodeTempMessage(text);
    ASSERT_EQ(m.parts.size(), 1u);
    EXPECT_EQ(m.standard.size(), 1u);
    ASSERT_FALSE(m.problems.empty());
    const TempProblem& cut = m.problems.back();
    EXPECT_EQ(cut.reason.rfind("файл КН-04 больше 256 КиБ: разобраны первые ", 0), 0u)
        << cut.reason;
    EXPECT_LE(cut.place.line, 256 * 1024 / 36 + 1);
}

} // namespace
} // namespace vkt
