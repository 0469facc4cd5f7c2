// The page "Первичный" with the check of the КН-04 message: the summary line, the marked
// line and the level it shows on "Температура и Влажность".
#include "temp_folder.h"
#include "ui/app/main_window.h"
#include "ui/charts/temp_level_mark.h"
#include "ui/primary/level_list_box.h"
#include "ui/primary/primary_page.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>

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

TEST_F(PrimaryPageTest, FlightWithoutMessageHidesTheSummary) {
    Open("20081230-0630.TAE03");
    TempFolder archive;
    std::filesystem::copy_file(Flights / "20081231-0630.TAE03",
                               archive.Path() / "20081231-0630.TAE03");
    test::ModalAnswerer boxes;
    window_->OpenPrimary(archive.Path() / "20081231-0630.TAE03");
    EXPECT_TRUE(window_->PrimaryTextPage().Summary().isHidden());
}

} // namespace
} // namespace vkt
