// The viewer's own settings (recent flights, window geometry) are the user's, kept out of
// the configuration file beside the program that other programs read.
#include "settings/configuration_file.h"
#include "ui/app/main_menu.h"
#include "ui/app/main_window.h"
#include "ui/app/primary_flight_opener.h"
#include "ui/app/recent_flights.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSettings>

#include <fstream>

namespace vkt {
namespace {

QString Text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

class UserSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        test::CopyFixtures("20081231-0630", archive.Path());
    }
    std::filesystem::path ConfigFile() const { return config.Path() / "vktarchive.CNFG"; }
    QStringList ConfigKeys() const {
        return QSettings(Text(ConfigFile()), QSettings::IniFormat).allKeys();
    }
    TempFolder archive;
    TempFolder config;
};

TEST_F(UserSettingsTest, TheConfigurationFileHoldsOnlyItsOwnKeys) {
    {
        MainWindow window(ConfigFile(), 2);
        window.show();
        test::ModalAnswerer boxes;
        window.findChild<PrimaryFlightOpener*>()->OpenPrimary(
            archive.Path() / "20081231-0630.TAE03", FileKind::MarlVektor);
        window.resize(1000, 800);
        for (QAction* item : window.Menu().Item("idAscnt1").menu()->actions())
            if (item->text() == QStringLiteral("Архив..."))
                item->trigger(); // the archive panel remembers that it is shown
        QApplication::processEvents();
        window.close();
    }
    EXPECT_EQ(ConfigKeys(), (QStringList{"OPTIONS/TDRequest", "TYPE/DEF"}));
    const QSettings user(Text(UserSettingsFile()), QSettings::IniFormat);
    EXPECT_EQ(user.value("RECENT/File1").toString(), Text(archive.Path() / "20081231-0630.TAE03"));
    EXPECT_TRUE(user.contains("WINDOW/Geometry"));
    EXPECT_TRUE(user.value("ARCHIVE/Shown").toBool());

    MainWindow again(ConfigFile());
    EXPECT_EQ(again.size(), QSize(1000, 800));
    EXPECT_EQ(again.findChild<PrimaryFlightOpener*>()->RecentFlights().Flights().size(), 1u);
}

TEST_F(UserSettingsTest, SectionsOfEarlierVersionsAreMovedOverSilently) {
    const std::string flight = (archive.Path() / "20081231-0630.TAE03").string();
    std::ofstream(ConfigFile()) << "[TYPE]\nDEF=2\n[OPTIONS]\nTDRequest=0\nSmoothVAscDelay=240\n"
                                << "[RECENT]\nFile1=" << flight << "\nKind1=2\n";
    test::ModalAnswerer boxes;
    MainWindow window(ConfigFile());
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_EQ(window.findChild<PrimaryFlightOpener*>()->RecentFlights().Flights(),
              (std::vector<RecentFlight>{{flight, FileKind::MarlVektor}}));
    EXPECT_EQ(ConfigKeys(),
              (QStringList{"OPTIONS/SmoothVAscDelay", "OPTIONS/TDRequest", "TYPE/DEF"}));
}

} // namespace
} // namespace vkt
