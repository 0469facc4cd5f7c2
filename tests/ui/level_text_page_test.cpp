// The pages "Первичный" and "Вторичный" with the check of the КН-04 message: the summary
// line, the marked line, the table of the message and the level they show on
// "Температура и Влажность".
#include "commands/command.h"
#include "temp_folder.h"
#include "ui/app/main_window.h"
#include "ui/charts/temp_level_mark.h"
#include "ui/dialogs/qt_operator_port.h"
#include "ui/primary/level_list_box.h"
#include "ui/primary/level_text_page.h"
#include "ui/primary/temp_check_table_view.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>

#include <fstream>
#include <iterator>

namespace vkt {
namespace {

const std::filesystem::path Flights = VKT_SOURCE_DIR "/tests/commands/fixtures/temp";

class PrimaryPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        window_ = std::make_unique<MainWindow>(config_.Path() / "vktarchive.CNFG", 2);
    }
    void Open(const char* flight) {
        test::ModalAnswerer boxes; // the missing ".tu" and ".CRD"
        window_->OpenPrimary(Flights / flight);
    }
    QListWidgetItem* Item(std::size_t line) {
        return window_->PrimaryList().item(static_cast<int>(line));
    }
    TempCheckTableView& Table() { return window_->PrimaryTextPage().CheckTable(); }
    // The row of the table whose pressure group is written so.
    static int TableRow(const QTableWidget& table, const QString& group) {
        const int column = static_cast<int>(TempTableColumn::Group);
        for (int row = 0; row < table.rowCount(); ++row)
            if (table.item(row, column)->text() == group)
                return row;
        return -1;
    }
    int TableRow(const QString& group) { return TableRow(Table(), group); }
    // The operator's double click on the middle of a cell.
    void DoubleClick(int row) { DoubleClick(Table(), row); }
    static void DoubleClick(QTableWidget& table, int row) {
        table.scrollToItem(table.item(row, 0));
        const QPoint at = table.visualItemRect(table.item(row, 0)).center();
        QWidget& viewport = *table.viewport();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, QPointF(at), viewport.mapToGlobal(QPointF(at)), Qt::LeftButton,
                              held, Qt::NoModifier);
            QApplication::sendEvent(&viewport, &event);
        }
    }

    TempFolder config_;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(PrimaryPageTest, AgreeingMessageIsSummedUpWithoutMarks) {
    Open("20081231-0630.TAE03");
    const QLabel& summary = window_->PrimaryTextPage().Summary();
    EXPECT_FALSE(summary.isHidden());
    EXPECT_EQ(summary.text(), QStringLiteral("КН-04: совпадает с выпуском"));
    for (int i = 0; i < window_->PrimaryList().count(); ++i)
        EXPECT_TRUE(window_->PrimaryList().item(i)->toolTip().isEmpty()) << i;
}

TEST_F(PrimaryPageTest, MismatchLineIsMarkedAndItsDoubleClickShowsTheLevel) {
    Open("20081230-0630.TAE03");
    EXPECT_EQ(window_->PrimaryTextPage().Summary().text(), QStringLiteral("КН-04: 1 расхождение"));
    const auto& temp = window_->CommandSession().PrimaryTemp();
    ASSERT_TRUE(temp);
    QListWidgetItem* marked = Item(temp->firstLine + 3);
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->toolTip(),
              QStringLiteral("700 гПа, температура: в КН-04 8.2, в выпуске -8.1"));
    EXPECT_TRUE(marked->background().style() != Qt::NoBrush);
    EXPECT_TRUE(Item(temp->firstLine + 2)->toolTip().isEmpty());

    QListWidget& list = window_->PrimaryList();
    emit list.itemDoubleClicked(marked);
    EXPECT_EQ(window_->Pages().currentIndex(), MainWindow::PageIndex(TabPage::tsTemp));
    ASSERT_TRUE(window_->TemperatureLevelMark().HeightKm());
    EXPECT_NEAR(*window_->TemperatureLevelMark().HeightKm(), 2.96, 1e-6);

    Open("20081231-0630.TAE03"); // another flight: its mark is gone
    EXPECT_FALSE(window_->TemperatureLevelMark().HeightKm());
}

// The table holds a row per level of the message (7 of TTAA, 6 significant and 6 wind
// levels of TTBB) and one per undecodable group; the wrong 700 hPa temperature is dark
// red, the broken group amber, and a double click on a level marks it on the chart.
TEST_F(PrimaryPageTest, TableColoursItsRowsAndItsDoubleClickShowsTheLevel) {
    TempFolder archive;
    for (const char* file : {"20081230-0630.TAE03", "20081230-0630.KN04"})
        std::filesystem::copy_file(Flights / file, archive.Path() / file);
    {
        std::ifstream in(Flights / "20081230-0630.KN04", std::ios::binary);
        std::string message((std::istreambuf_iterator<char>(in)), {});
        message.replace(message.find("77999"), 5, "77A99");
        std::ofstream(archive.Path() / "20081230-0630.KN04", std::ios::binary) << message;
    }
    test::ModalAnswerer boxes;
    window_->OpenPrimary(archive.Path() / "20081230-0630.TAE03");
    window_->resize(1280, 720);
    window_->show();
    window_->Pages().setCurrentIndex(MainWindow::PageIndex(TabPage::tsPrimary));
    QApplication::processEvents();

    ASSERT_FALSE(Table().isHidden());
    EXPECT_EQ(Table().rowCount(), 20);
    const int mismatch = TableRow(QStringLiteral("70960"));
    const int problem = TableRow(QStringLiteral("77A99"));
    const int agreeing = TableRow(QStringLiteral("85470"));
    ASSERT_GE(mismatch, 0);
    ASSERT_EQ(problem, mismatch + 3); // after 500 and 400 hPa, where it stands
    const int verdict = static_cast<int>(TempTableColumn::Verdict);
    EXPECT_EQ(Table().item(mismatch, verdict)->text(), QStringLiteral("расходится: температура"));
    EXPECT_EQ(Table().item(agreeing, verdict)->text(), QStringLiteral("совпадает"));
    for (int column : {0, verdict}) {
        EXPECT_EQ(Table().item(mismatch, column)->background().color(), QColor(0x8B, 0x00, 0x00));
        EXPECT_EQ(Table().item(problem, column)->background().color(), QColor(0xFF, 0xBF, 0x00));
        EXPECT_EQ(Table().item(agreeing, column)->background().style(), Qt::NoBrush);
    }

    DoubleClick(problem); // no level to show
    EXPECT_EQ(window_->Pages().currentIndex(), MainWindow::PageIndex(TabPage::tsPrimary));
    EXPECT_FALSE(window_->TemperatureLevelMark().HeightKm());
    DoubleClick(mismatch);
    EXPECT_EQ(window_->Pages().currentIndex(), MainWindow::PageIndex(TabPage::tsTemp));
    ASSERT_TRUE(window_->TemperatureLevelMark().HeightKm());
    EXPECT_NEAR(*window_->TemperatureLevelMark().HeightKm(), 2.96, 1e-6);
}

// A short message is shown whole above the list, also when the flight was opened before
// the window was shown (a flight named at the start) and after the window changes size;
// a long one takes at most half the page and scrolls.
TEST_F(PrimaryPageTest, SplitterGivesTheTableTheRoomItsRowsNeed) {
    const auto tableAndList = [&] { return window_->PrimaryTextPage().Splitter().sizes(); };
    test::ModalAnswerer boxes;
    // Six standard surfaces left out and a part without its end: seven rows.
    window_->OpenPrimary(VKT_SOURCE_DIR "/tests/pipeline/fixtures/marl/20081231-0630.TAE03");
    window_->Pages().setCurrentIndex(MainWindow::PageIndex(TabPage::tsPrimary));
    window_->resize(1280, 720);
    window_->show();
    QApplication::processEvents();
    ASSERT_EQ(Table().rowCount(), 7);
    EXPECT_EQ(Table().verticalScrollBar()->maximum(), 0);
    EXPECT_GT(tableAndList()[1], 2 * tableAndList()[0]);
    window_->resize(1280, 600);
    QApplication::processEvents();
    EXPECT_EQ(Table().verticalScrollBar()->maximum(), 0);

    window_->OpenPrimary(Flights / "20081231-0630.TAE03");
    QApplication::processEvents();
    EXPECT_GT(Table().verticalScrollBar()->maximum(), 0);
    EXPECT_LE(tableAndList()[0], tableAndList()[1]);
}

// "Вторичный" checks the secondary flight's message the same way, and its double click
// marks the level on the same chart.
TEST_F(PrimaryPageTest, SecondaryPageHasTheTableOfItsOwnMessage) {
    Open("20081231-0630.TAE03");
    {
        test::ModalAnswerer boxes;
        window_->Port().AnswerNextDialog({{Flights / "20081230-0630.TAE03"}, 2});
        window_->RunMenuCommand(Command::Secondary);
    }
    window_->resize(1280, 720);
    window_->show();
    window_->Pages().setCurrentIndex(MainWindow::PageIndex(TabPage::tsSec));
    QApplication::processEvents();

    LevelTextPage& page = window_->SecondaryTextPage();
    EXPECT_EQ(page.Summary().text(), QStringLiteral("КН-04: 1 расхождение"));
    EXPECT_EQ(window_->PrimaryTextPage().Summary().text(),
              QStringLiteral("КН-04: совпадает с выпуском"));
    QTableWidget& table = page.CheckTable();
    ASSERT_FALSE(table.isHidden());
    const int mismatch = TableRow(table, QStringLiteral("70960"));
    ASSERT_GE(mismatch, 0);
    EXPECT_EQ(table.item(mismatch, 0)->background().color(), QColor(0x8B, 0x00, 0x00));
    DoubleClick(table, mismatch);
    EXPECT_EQ(window_->Pages().currentIndex(), MainWindow::PageIndex(TabPage::tsTemp));
    ASSERT_TRUE(window_->TemperatureLevelMark().HeightKm());
    EXPECT_NEAR(*window_->TemperatureLevelMark().HeightKm(), 2.96, 1e-6);
}

TEST_F(PrimaryPageTest, FlightWithoutMessageHidesTheSummary) {
    Open("20081230-0630.TAE03");
    TempFolder archive;
    std::filesystem::copy_file(Flights / "20081231-0630.TAE03",
                               archive.Path() / "20081231-0630.TAE03");
    test::ModalAnswerer boxes;
    window_->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
    EXPECT_TRUE(window_->PrimaryTextPage().Summary().isHidden());
    EXPECT_TRUE(Table().isHidden());
    EXPECT_EQ(Table().rowCount(), 0);
}

} // namespace
} // namespace vkt
