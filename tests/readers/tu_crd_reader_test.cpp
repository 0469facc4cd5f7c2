#include "readers/tu_crd_reader.h"

#include "reader_test_support.h"
#include "store/errors.h"

#include <gtest/gtest.h>

#include <numbers>

namespace vkt {
namespace {

struct TuCrdRead : ::testing::Test {
    SoundingStore store;
    RecordingPort port;
    TempFolder folder;
};

TEST_F(TuCrdRead, TuSamplesWhateverTheLineLayout) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<TuSample> samples;
    };
    const Case cases[] = {
        {"plain",
         "  125.0   12.3   87\r\n  126.0   12.1   86\r\n",
         {{125, 12.3f, 87}, {126, 12.1f, 86}}},
        {"no last line end", "1 2 3\r\n4 5 6", {{1, 2, 3}, {4, 5, 6}}},
        {"extra numbers dropped", "1 2 3 4 5\r\n6 7 8\r\n", {{1, 2, 3}, {6, 7, 8}}},
        {"tabs, exponent, blank lines",
         "\r\n1\t-2.5e1\t3\r\n\r\n  \r\n4 5 6\r\n",
         {{1, -25, 3}, {4, 5, 6}}},
        {"a short line borrows from the next", "1 2\r\n3 9 9\r\n4 5 6\r\n", {{1, 2, 3}, {4, 5, 6}}},
        {"LF only", "1 2 3\n4 5 6\n", {{1, 2, 3}, {4, 5, 6}}},
        {"empty", "", {}},
        {"blanks only", " \r\n\t\r\n ", {}},
    };
    for (const Case& c : cases) {
        store.PrimaryTu.AddRecord({9, 9, 9}); // an older sounding's sample goes first
        EXPECT_TRUE(ReadTu(store.PrimaryTu, port, folder.Write("a.tu", c.text)));
        const auto& got = store.PrimaryTu.Records();
        ASSERT_EQ(got.size(), c.samples.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].Time, c.samples[i].Time) << c.name << " " << i;
            EXPECT_FLOAT_EQ(got[i].Temperature, c.samples[i].Temperature) << c.name << " " << i;
            EXPECT_FLOAT_EQ(got[i].Humidity, c.samples[i].Humidity) << c.name << " " << i;
        }
    }
}

TEST_F(TuCrdRead, CrdAnglesFromRadiansElevationStoredBeforeAzimuth) {
    const std::string text = "125 1843 3.141592653589793 0.5235987755982988\r\n"
                             "0 0 0 0\r\n"
                             "7 10 6.283185307179586 -0.1 extra\r\n";
    EXPECT_TRUE(ReadCrd(store.PrimaryCrd, port, folder.Write("a.CRD", text)));
    const auto& s = store.PrimaryCrd.Records();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_FLOAT_EQ(s[0].Time, 125);
    EXPECT_FLOAT_EQ(s[0].SlantRange, 1843);
    EXPECT_FLOAT_EQ(s[0].Azimuth, 180);
    EXPECT_FLOAT_EQ(s[0].Elevation, 30);
    EXPECT_EQ(s[1].Time, 0); // zeros are values here, not missing
    EXPECT_EQ(s[1].Azimuth, 0);
    EXPECT_FLOAT_EQ(s[2].Azimuth, 360); // no wrapping
    EXPECT_FLOAT_EQ(s[2].Elevation, static_cast<float>(-0.1 * 180 / std::numbers::pi));
}

TEST_F(TuCrdRead, ThePrimaryFlagChoosesTheList) {
    const auto tu = folder.Write("a.tu", "1 2 3\r\n");
    const auto crd = folder.Write("a.CRD", "1 2 0 0\r\n");
    store.PrimaryTu.AddRecord({});
    store.PrimaryCrd.AddRecord({});
    ReadTu(store.SecondaryTu, port, tu);
    ReadCrd(store.SecondaryCrd, port, crd);
    EXPECT_EQ(store.SecondaryTu.Count(), 1);
    EXPECT_EQ(store.SecondaryCrd.Count(), 1);
    EXPECT_EQ(store.PrimaryTu.Count(), 1) << "untouched";
    EXPECT_EQ(store.PrimaryCrd.Count(), 1) << "untouched";
    EXPECT_FLOAT_EQ(store.PrimaryTu.GetRecord(0).Time, 0);
}

TEST_F(TuCrdRead, LargeFilesKeepEverySampleInRoomNearTheirSize) {
    // The list's room is estimated from the first lines: lines that later change their
    // length must not lose samples, and a file of even lines leaves little room unused.
    struct Case {
        const char* name;
        const char* early;
        const char* late;
        double mostRoomPerSample;
    };
    const Case cases[] = {
        {"even lines", "   12.25   87.5", "   12.25   87.5", 1.25},
        {"longer later", " 1 2", "            12.25            87.5", 4},
        {"shorter later", "            12.25            87.5", " 1 2", 4},
    };
    const int samples = 20000;
    for (const Case& c : cases) {
        std::string text;
        for (int i = 0; i < samples; ++i)
            text += std::to_string(i) + (i < samples / 2 ? c.early : c.late) + "\r\n";
        SoundingStore fresh;
        EXPECT_TRUE(ReadTu(fresh.PrimaryTu, port, folder.Write("big.tu", text)));
        ASSERT_EQ(fresh.PrimaryTu.Count(), samples) << c.name;
        for (int i = 0; i < samples; i += 997)
            EXPECT_FLOAT_EQ(fresh.PrimaryTu.GetRecord(i).Time, static_cast<float>(i)) << c.name;
        EXPECT_LT(fresh.PrimaryTu.Capacity(), c.mostRoomPerSample * samples) << c.name;
    }
}

TEST_F(TuCrdRead, ATokenThatIsNoNumberPassesToTheCallerWithTheSamplesBefore) {
    const auto tu = folder.Write("bad.tu", "1 2 3\r\n4 5 6\r\nEND\r\n7 8 9\r\n");
    EXPECT_THROW(ReadTu(store.PrimaryTu, port, tu), InOutError);
    EXPECT_EQ(store.PrimaryTu.Count(), 2);
    const auto crd = folder.Write("bad.CRD", "1 2 3 4\r\n5 6 1,5 8\r\n");
    EXPECT_THROW(ReadCrd(store.SecondaryCrd, port, crd), InOutError);
    EXPECT_EQ(store.SecondaryCrd.Count(), 1);
    EXPECT_THROW(ReadTu(store.PrimaryTu, port, folder.Path() / "absent.tu"), InOutError);
}

} // namespace
} // namespace vkt
