#include "archive/entry_columns.h"
#include "temp_folder.h"
#include "ui/app/main_menu.h"
#include "ui/app/main_window.h"
#include "ui/archive/archive_filter_model.h"
#include "ui/archive/archive_panel.h"
#include "ui/archive/archive_window.h"
#include "ui/dialogs/save_folder.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include <fstream>

namespace vkt {
namespace {

namespace fs = std::filesystem;

class ArchivePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1); // the scan cache of this test only
        test::CopyFixtures("20081231-0630", archive.Path());
        test::CopyFixtures("20090105-1130", archive.Path());
        window = std::make_unique<MainWindow>(ConfigFile(), 2);
        window->show();
    }
    void TearDown() override {
        window.reset();
        unsetenv("XDG_CACHE_HOME");
    }

    fs::path ConfigFile() const { return config.Path() / "vktarchive.CNFG"; }
    ArchivePanel& Panel() const { return *window->findChild<ArchivePanel*>(); }

    void ShowArchive() {
        window->Menu().Item("idAscnt1").menu()->actions(); // the menu is built
        for (QAction* action : window->Menu().Item("idAscnt1").menu()->actions())
            if (action->text() == QStringLiteral("Архив..."))
                action->trigger();
        Panel().SetFolder(archive.Path());
        ASSERT_TRUE(test::WaitFor([this] { return !Panel().Scanning(); }));
    }

    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (int row = 0; row < Panel().Rows().rowCount(); ++row)
            names.push_back(fs::path(Panel().EntryAt(row).mainFile).filename().string());
        return names;
    }

    TempFolder archive, config, cache;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ArchivePanelTest, IsShownFromTheFlightMenuAndRemembered) {
    EXPECT_FALSE(Panel().isVisible());
    ShowArchive();
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(ShownNames(),
              (std::vector<std::string>{"20081231-0630.TAE03", "20090105-1130.TAE3"}));
    window.reset();
    window = std::make_unique<MainWindow>(ConfigFile(), 2);
    window->show();
    EXPECT_TRUE(Panel().isVisible());
    ASSERT_TRUE(test::WaitFor([this] { return Panel().Rows().rowCount() == 2; }))
        << "the remembered folder is scanned again";
}

TEST_F(ArchivePanelTest, ADoubleClickOpensTheFlightAsPrimaryWithItsKind) {
    ShowArchive();
    const int row = 1; // 20090105-1130.TAE3, an АВК-АП flight
    emit Panel().Table().doubleClicked(Panel().Rows().index(row, 0));
    EXPECT_EQ(window->CommandSession().Caption(), "Архив ЛОТ Vavazida(АП-версия)-20090105-1130");
    EXPECT_EQ(window->CommandSession().FileKind(), FileKind::AvkAp);
    OpenSecondaryFlight(window->ArchiveParts(), Panel().EntryAt(0));
    EXPECT_EQ(window->CommandSession().Caption(),
              "Архив ЛОТ Vavazida(АП-версия)-20090105-1130/20081231-0630");
}

TEST_F(ArchivePanelTest, ASecondaryFlightNeedsAPrimaryOne) {
    ShowArchive();
    OpenSecondaryFlight(window->ArchiveParts(), Panel().EntryAt(0));
    EXPECT_EQ(window->CommandSession().Caption(), InitialCaption);
}

TEST_F(ArchivePanelTest, FiltersByTextAndByTheDayChosenInTheCalendar) {
    ShowArchive();
    Panel().TextFilter().setText("авк-ап");
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"20090105-1130.TAE3"});
    Panel().TextFilter().clear();
    emit Panel().Calendar().clicked(QDate(2008, 12, 31));
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"20081231-0630.TAE03"});
    EXPECT_TRUE(Panel().Calendar().dateTextFormat(QDate(2009, 1, 5)).font().bold())
        << "a day with a flight is marked";
    EXPECT_FALSE(Panel().Calendar().dateTextFormat(QDate(2009, 1, 6)).font().bold());
}

TEST_F(ArchivePanelTest, AFolderTypedIntoItsFieldIsScannedOnEnter) {
    ShowArchive();
    const fs::path other = archive.Path() / "200901";
    fs::create_directories(other);
    fs::copy_file(archive.Path() / "20090105-1130.TAE3", other / "20090105-1130.TAE3");
    QLineEdit& field = Panel().FolderField();
    EXPECT_FALSE(field.isReadOnly());
    field.setText(QString::fromStdString((archive.Path() / "missing").string()));
    emit field.returnPressed();
    EXPECT_TRUE(Panel().Status().text().startsWith(QStringLiteral("Папка ")));
    EXPECT_TRUE(Panel().Status().text().endsWith(QStringLiteral("missing не найдена")));
    EXPECT_EQ(ShownNames().size(), 2u) << "the archive shown is kept";

    field.setText(QStringLiteral("  ") + QString::fromStdString(other.string()));
    emit field.returnPressed();
    ASSERT_TRUE(test::WaitFor([this] { return !Panel().Scanning() && ShownNames().size() == 1; }));
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"20090105-1130.TAE3"});
}

TEST_F(ArchivePanelTest, SortsByAnyColumnNumbersAsNumbers) {
    std::ofstream telemetry(archive.Path() / "20090102-0000.TU", std::ios::binary);
    for (int i = 0; i < 1000; ++i)
        telemetry << i << ".0 10.0 50\r\n";
    telemetry.close();
    ShowArchive();
    const auto column = [](std::string_view key) {
        for (std::size_t i = 0; i < EntryColumns().size(); ++i)
            if (EntryColumns()[i].key == key)
                return static_cast<int>(i);
        return -1;
    };
    Panel().Table().sortByColumn(column("rawSamples"), Qt::AscendingOrder);
    std::vector<int> samples;
    for (int row = 0; row < Panel().Rows().rowCount(); ++row)
        samples.push_back(Panel().EntryAt(row).rawSamples);
    EXPECT_EQ(samples, (std::vector<int>{300, 300, 1000}))
        << "1000 after 300, not as text before it";
    Panel().Table().sortByColumn(column("name"), Qt::DescendingOrder);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"20090105-1130.TAE3", "20090102-0000.TU",
                                                      "20081231-0630.TAE03"}));
}

TEST_F(ArchivePanelTest, FollowsNewFilesWhileShown) {
    ShowArchive();
    ASSERT_EQ(Panel().Rows().rowCount(), 2);
    fs::copy_file(archive.Path() / "20081231-0630.TAE03", archive.Path() / "20090101-0630.TAE03");
    EXPECT_TRUE(test::WaitFor([this] { return Panel().Rows().rowCount() == 3; }));
}

} // namespace
} // namespace vkt

namespace vkt {
namespace {

// The header records' station and date columns of an IGRA 2 station file.
std::vector<std::string> IgraHeaders(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> headers;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with('#'))
            headers.push_back(line.substr(1, 25));
    return headers;
}

TEST_F(ArchivePanelTest, WritesTheShownFlightsAsOneIgraFileAndNamesThoseLeftOut) {
    test::CopyFixtures("20090701-1200", archive.Path()); // its station file gives the index
    std::ofstream(archive.Path() / "20090110-1130.TAE03") << "not a level report\r\n";
    ShowArchive();
    Panel().TextFilter().setText("20090");
    ASSERT_EQ(ShownNames(), (std::vector<std::string>{"20090105-1130.TAE3", "20090110-1130.TAE03",
                                                      "20090701-1200.TAE03"}));
    TempFolder out;
    RememberSaveFolder(out.Path());
    const fs::path target = out.Path() / "station.txt";
    test::OperatorTyping operatorTyping({QString::fromStdString(target.string())});
    Panel().findChild<QPushButton*>("ExportIgra2")->click();

    EXPECT_EQ(operatorTyping.FoldersShown(), QStringList{QString::fromStdString(out.Path())})
        << "the save dialog opens where the operator saved last";
    EXPECT_EQ(IgraHeaders(target), (std::vector<std::string>{"RSM00027612 2009 07 01 12"}));
    ASSERT_EQ(operatorTyping.Texts().size(), 1);
    const QString box = operatorTyping.Texts().front();
    EXPECT_TRUE(box.contains(QStringLiteral("Записано зондирований: 1"))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("20090110-1130.TAE03: "))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("20090105-1130.TAE3: нет индекса станции ВМО")))
        << box.toStdString();
    EXPECT_FALSE(box.contains(QStringLiteral("20081231-0630"))) << "a flight filtered out";
    EXPECT_TRUE(Panel().Status().text().contains(QStringLiteral("Записано зондирований: 1")));
}

TEST_F(ArchivePanelTest, NoIgraFileIsCreatedWhenNoShownFlightCanBeWritten) {
    std::ofstream(archive.Path() / "20090110-1130.TAE03") << "not a level report\r\n";
    ShowArchive();
    Panel().TextFilter().setText("20090110");
    TempFolder out;
    const fs::path target = out.Path() / "station.txt";
    test::OperatorTyping operatorTyping({QString::fromStdString(target.string())});
    Panel().findChild<QPushButton*>("ExportIgra2")->click();
    EXPECT_FALSE(fs::exists(target));
    ASSERT_EQ(operatorTyping.Texts().size(), 1);
    EXPECT_TRUE(operatorTyping.Texts().front().contains(QStringLiteral("не создан")));
}

} // namespace
} // namespace vkt
