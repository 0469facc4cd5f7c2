#include "ui/app/recent_flights.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSettings>

#include <fstream>

namespace vkt {
namespace {

using Flights = std::vector<RecentFlight>;

TEST(RecentFlightList, NewestFirstWithoutRepeatsAndAtMostEight) {
    Flights flights;
    for (int i = 0; i < 10; ++i)
        flights = WithRecentFlight(flights, {"/a/" + std::to_string(i) + ".TAE3", FileKind::AvkAp});
    ASSERT_EQ(flights.size(), 8u);
    EXPECT_EQ(flights.front().file, "/a/9.TAE3");
    EXPECT_EQ(flights.back().file, "/a/2.TAE3");
    flights = WithRecentFlight(flights, {"/a/5.TAE3", FileKind::Raw}); // again, with another kind
    ASSERT_EQ(flights.size(), 8u);
    EXPECT_EQ(flights.front(), (RecentFlight{"/a/5.TAE3", FileKind::Raw}));
    EXPECT_EQ(std::count_if(flights.begin(), flights.end(),
                            [](const RecentFlight& f) { return f.file == "/a/5.TAE3"; }),
              1);
}

TEST(RecentFlightList, IsKeptInItsOwnSectionBesideTheSettings) {
    test::EnsureApplication();
    TempFolder folder;
    const auto file = folder.Path() / "vktarchive.CNFG";
    std::ofstream(file) << "[TYPE]\nDEF=3\n[OPTIONS]\nSmoothVAscDelay=250\n";
    const Flights flights{{"/archive/2008/20081231-0630.TAE03", FileKind::MarlVektor},
                          {"/архив/20090105-1130.TAE3", FileKind::AvkAp}};
    WriteRecentFlights(file, flights);
    EXPECT_EQ(ReadRecentFlights(file), flights);
    QSettings ini(QString::fromStdString(file.string()), QSettings::IniFormat);
    EXPECT_EQ(ini.value("TYPE/DEF").toInt(), 3);
    EXPECT_EQ(ini.value("OPTIONS/SmoothVAscDelay").toInt(), 250);

    WriteRecentFlights(file, {});
    EXPECT_TRUE(ReadRecentFlights(file).empty());
    EXPECT_TRUE(ReadRecentFlights(folder.Path() / "missing.CNFG").empty());
}

TEST(RecentFlightList, ABadKindReadsAsTheFirstKind) {
    test::EnsureApplication();
    TempFolder folder;
    const auto file = folder.Path() / "vktarchive.CNFG";
    std::ofstream(file) << "[RECENT]\nFile1=/a/x.TAE3\nKind1=7\nFile2=/a/y.RAW\nKind2=x\nFile3=\n";
    EXPECT_EQ(ReadRecentFlights(file),
              (Flights{{"/a/x.TAE3", FileKind::AvkAp}, {"/a/y.RAW", FileKind::AvkAp}}));
}

TEST(RecentFlightsMenuTest, ListsTheFlightsAndClearsThem) {
    test::EnsureApplication();
    TempFolder folder;
    const auto file = folder.Path() / "vktarchive.CNFG";
    QMenu flights;
    flights.addMenu(QStringLiteral("Открыть"));
    flights.addAction(QStringLiteral("Вторичный"));
    RecentFlightsMenu recent(flights, file);
    EXPECT_EQ(flights.actions().at(1)->menu(), &recent.Menu()) << "right after \"Открыть\"";
    recent.Add({"/a/1.TAE3", FileKind::AvkAp});
    recent.Add({"/a/2.RAW", FileKind::Raw});
    std::vector<RecentFlight> chosen;
    QObject::connect(&recent, &RecentFlightsMenu::FlightChosen,
                     [&chosen](const RecentFlight& f) { chosen.push_back(f); });
    const QList<QAction*> items = recent.Menu().actions();
    ASSERT_EQ(items.size(), 4); // two flights, a separator, the clear item
    EXPECT_EQ(items[0]->text().toStdString(), "&1 /a/2.RAW");
    items[1]->trigger();
    EXPECT_EQ(chosen, (std::vector<RecentFlight>{{"/a/1.TAE3", FileKind::AvkAp}}));
    EXPECT_EQ(ReadRecentFlights(file).size(), 2u);

    recent.Menu().findChild<QAction*>(QStringLiteral("idClearRecent"))->trigger();
    EXPECT_TRUE(recent.Flights().empty());
    EXPECT_TRUE(ReadRecentFlights(file).empty());
    EXPECT_FALSE(recent.Menu().findChild<QAction*>(QStringLiteral("idClearRecent"))->isEnabled());
}

} // namespace
} // namespace vkt
