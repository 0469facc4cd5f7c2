// What the window tells of a flight file beyond its levels: a file opened as the other
// ground system's (and the offer to open it with its own kind), a cut level file in the
// banner above the pages, and the file named in the second line of a reader's box.
#include "settings/configuration_file.h"
#include "temp_folder.h"
#include "ui/app/main_menu.h"
#include "ui/app/main_window.h"
#include "ui/app/recent_flights.h"
#include "ui/charts/chart_widget.h"
#include "ui/dialogs/qt_operator_port.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

namespace vkt {
namespace {

namespace fs = std::filesystem;

// Each test makes its window after laying its files in the archive folder. None of them shows the
// window, so the state of the banner is read with isHidden(), which tells an explicit hide().
// isVisible() would be false for every widget here.
class FlightFileNotices : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }

    std::unique_ptr<MainWindow> NewWindow(int kind) {
        return std::make_unique<MainWindow>(config.Path() / "vktarchive.CNFG", kind);
    }

    // "&Первичный" from the menu, the dialog answered with the file under the entry.
    static void ChoosePrimary(MainWindow& window, const fs::path& file, int entry) {
        // The answer has to be set before the trigger, since the dialog is asked for while the
        // command runs. The entry counts the file kinds from one, as the window's kind does: 1 for
        // a ".TAE3" file, 2 for a ".TAE03" one.
        window.Port().AnswerNextDialog({{file}, entry});
        window.Menu().Item("idPrimary").trigger();
    }

    // findChild() looks the label up by its object name and finds it hidden or not. The result is
    // dereferenced at once, so the label must exist from the window's construction on.
    static const QLabel& Banner(MainWindow& window) {
        return *window.findChild<QLabel*>(QStringLiteral("WarningBanner"));
    }

    TempFolder config;
    TempFolder archive;
};

TEST_F(FlightFileNotices, AnAvkApFileUnderTheMarlEntryIsOfferedWithItsOwnKind) {
    test::CopyFixtures("20090105-1130", archive.Path());
    const fs::path file = archive.Path() / "20090105-1130.TAE3";
    // Declining comes first because the recent flights are read from the user's settings file, not
    // from the window: the accepting pass leaves one flight there, and the check for an empty list
    // would then fail.
    for (const bool accept : {false, true}) {
        auto window = NewWindow(2);
        test::OperatorTyping operatorAnswers({}, accept);
        ChoosePrimary(*window, file, 2);
        // Only the question with the offer is kept, so other boxes of the load do not disturb the
        // count of one.
        const QStringList asked = operatorAnswers.Texts().filter(QStringLiteral("Открыть его как"));
        ASSERT_EQ(asked.size(), 1) << accept;
        EXPECT_TRUE(asked[0].startsWith(QStringLiteral(
            "Файл 20090105-1130.TAE3 записан как «Данные зондирования АВК-АП(*.TAE3)»")));
        EXPECT_TRUE(asked[0].endsWith(
            QStringLiteral("Открыть его как «Данные зондирования АВК-АП(*.TAE3)»?")));
        const Session& session = window->CommandSession();
        const auto recent = ReadRecentFlights(UserSettingsFile());
        if (accept) {
            EXPECT_EQ(session.LoadedPrimaryKind(), FileKind::AvkAp);
            EXPECT_GT(window->Chart(ChartId::ChrtTemp)->PlottedPoints("T1"), 10);
            ASSERT_EQ(recent.size(), 1u);
            EXPECT_EQ(recent[0], (RecentFlight{file, FileKind::AvkAp}))
                << "the kind that read it, not the entry it was chosen under";
            EXPECT_TRUE(Banner(*window).isHidden());
        } else {
            EXPECT_EQ(session.LoadedPrimaryKind(), std::nullopt);
            EXPECT_TRUE(recent.empty()) << "a flight that did not load is not offered again";
            EXPECT_FALSE(Banner(*window).isHidden());
            EXPECT_TRUE(
                Banner(*window).text().contains(QStringLiteral("уровни прочитаны неверно")));
        }
    }
}

TEST_F(FlightFileNotices, ACutLevelFileIsNamedInTheBannerUntilAWholeOneLoads) {
    test::CopyFixtures("20081231-0630", archive.Path());
    std::string bytes = ReadFileBytes(archive.Path() / "20081231-0630.TAE03");
    // The search starts at size - 3 to pass over a final line end at size - 2, and so finds the
    // one before the last line. Adding 12 keeps that line end and ten characters of the last line:
    // with it at 60 in a file of 100 bytes, 72 bytes remain. The subfolder lets the cut file bear
    // the same name as the whole one.
    const fs::path cut = archive.Write("cut/20081231-0630.TAE03",
                                       bytes.substr(0, bytes.rfind("\r\n", bytes.size() - 3) + 12));
    auto window = NewWindow(2);
    test::ModalAnswerer boxes;
    EXPECT_TRUE(Banner(*window).isHidden());
    window->OpenPrimary(cut);
    EXPECT_FALSE(Banner(*window).isHidden());
    EXPECT_TRUE(Banner(*window).text().startsWith(
        QStringLiteral("Файл 20081231-0630.TAE03 обрывается посреди строки")));
    window->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
    EXPECT_TRUE(Banner(*window).isHidden());
}

TEST_F(FlightFileNotices, AReadersBoxNamesTheFileAndWhatWasFoundOnItsSecondLine) {
    const fs::path empty = archive.Write("20090101-0630.TAE03", "");
    // The escaped bytes are "ВЫПУСК" in Windows-1251, and the expected box shows them decoded. No
    // line contains "TD", so the reader has a first line to quote but no header.
    const fs::path noHeader =
        archive.Write("20090102-0630.TAE03", "\xC2\xDB\xCF\xD3\xD1\xCA 2.1.2009\r\n H P T U\r\n");
    auto window = NewWindow(2);
    test::ModalAnswerer boxes;
    window->OpenPrimary(empty);
    window->OpenPrimary(noHeader);
    // The boxes stand in the order of the two loads: the empty file first, then the one without a
    // header.
    const QStringList header = boxes.Texts().filter(QStringLiteral("Заголовок ТАЭ?!"));
    ASSERT_EQ(header.size(), 2) << boxes.Texts().join('|').toStdString();
    EXPECT_EQ(header[0], QStringLiteral("Заголовок ТАЭ?!\n") +
                             QString::fromStdString(empty.string()) +
                             QStringLiteral(": файл пуст"));
    EXPECT_EQ(header[1], QStringLiteral("Заголовок ТАЭ?!\n") +
                             QString::fromStdString(noHeader.string()) +
                             QStringLiteral(": строки заголовка с «TD» нет, первая строка: "
                                            "«ВЫПУСК 2.1.2009»"));
}

} // namespace
} // namespace vkt
