// "Сохранить все диаграммы...", its folder dialog answered by typing into its name field.
#include "full_disk.h"
#include "ui/app/main_window.h"
#include "ui/charts/chart_context_menu.h"
#include "ui/charts/chart_interactions.h"
#include "ui/charts/chart_widget.h"
#include "ui/dialogs/save_folder.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <fstream>
#include <sstream>

namespace vkt {
namespace {

class SaveAllChartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        test::CopyFixtures("20081231-0630", archive.Path());
        window = std::make_unique<MainWindow>(config.Path() / "vktarchive.CNFG", 2);
        test::ModalAnswerer boxes;
        window->Port().AnswerNextDialog({{archive.Path() / "20081231-0630.TAE03"}, 2});
        window->RunMenuCommand(Command::Primary);
    }

    // As if the operator had saved into the archive's folder before.
    void SavedIntoTheArchiveBefore() { RememberSaveFolder(archive.Path()); }

    // The item of the temperature chart's context menu, its folder dialog answered by the
    // typed text; returns the texts of the boxes it showed.
    QStringList SaveTyping(const QString& typed, bool confirm = true) {
        ChartWidget& chart = *window->Chart(ChartId::ChrtTemp);
        auto* tools = window->findChild<ChartInteractions*>();
        std::unique_ptr<QMenu> menu(BuildChartContextMenu(
            window->ChartCommands(), chart, *tools->Interaction(ChartId::ChrtTemp), &chart));
        test::OperatorTyping operatorTyping({typed}, confirm);
        for (QAction* action : menu->actions())
            if (action->text() == QStringLiteral("Сохранить все диаграммы..."))
                action->trigger();
        foldersShown += operatorTyping.FoldersShown();
        return operatorTyping.Texts();
    }

    static std::vector<std::string> PngFiles(const std::filesystem::path& folder) {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".png")
                files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        return files;
    }

    static std::string Text(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempFolder archive;
    TempFolder config;
    std::unique_ptr<MainWindow> window;
    QStringList foldersShown;
};

TEST_F(SaveAllChartsTest, TheDialogOpensWhereTheOperatorLastSavedNeverInTheArchiveAtFirst) {
    TempFolder out;
    EXPECT_TRUE(SaveTyping(QString::fromStdString(out.Path().string())).isEmpty());
    EXPECT_GE(PngFiles(out.Path()).size(), 5u);
    SaveTyping(QString()); // opened again, and cancelled
    ASSERT_EQ(foldersShown.size(), 2);
    EXPECT_NE(foldersShown[0].toStdString(), archive.Path().string());
    EXPECT_EQ(foldersShown[1].toStdString(), out.Path().string());
}

TEST_F(SaveAllChartsTest, ChartsGoIntoTheTypedSubfolderOfTheFolderTheDialogShows) {
    SavedIntoTheArchiveBefore();
    std::filesystem::create_directory(archive.Path() / "charts");
    EXPECT_TRUE(SaveTyping("charts").isEmpty());
    const std::vector<std::string> saved = PngFiles(archive.Path() / "charts");
    EXPECT_GE(saved.size(), 5u);
    EXPECT_NE(std::find(saved.begin(), saved.end(), "ChrtTemp.png"), saved.end());
    EXPECT_TRUE(PngFiles(archive.Path()).empty()) << "nothing beside the flight's files";
}

TEST_F(SaveAllChartsTest, AFolderThatDoesNotExistIsToldAndNothingIsSaved) {
    SavedIntoTheArchiveBefore();
    const QStringList texts = SaveTyping("absent");
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("absent"))) << texts[0].toStdString();
    EXPECT_FALSE(std::filesystem::exists(archive.Path() / "absent"));
    EXPECT_TRUE(PngFiles(archive.Path()).empty());
}

TEST_F(SaveAllChartsTest, AFileOfTheSameNameIsReplacedOnlyAfterTheOperatorAgrees) {
    SavedIntoTheArchiveBefore();
    const std::filesystem::path folder = archive.Path() / "charts";
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "ChrtTemp.png") << "earlier";
    std::ofstream(folder / "notes.png") << "other";

    QStringList texts = SaveTyping("charts", false);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("ChrtTemp.png"))) << texts[0].toStdString();
    EXPECT_FALSE(texts[0].contains(QStringLiteral("notes.png")));
    EXPECT_EQ(Text(folder / "ChrtTemp.png"), "earlier");
    EXPECT_EQ(PngFiles(folder).size(), 2u) << "refused: nothing saved";

    texts = SaveTyping("charts", true);
    EXPECT_EQ(texts.size(), 1);
    EXPECT_NE(Text(folder / "ChrtTemp.png"), "earlier");
    EXPECT_EQ(Text(folder / "notes.png"), "other");
    EXPECT_GT(PngFiles(folder).size(), 5u);
}

// The question lists every file the save will replace: the charts, the diagram in each
// projection and the hodograph alike.
TEST_F(SaveAllChartsTest, TheQuestionNamesEveryFileThatWillBeReplaced) {
    SavedIntoTheArchiveBefore();
    const std::filesystem::path folder = archive.Path() / "charts";
    std::filesystem::create_directory(folder);
    ASSERT_TRUE(SaveTyping("charts").isEmpty());
    const std::vector<std::string> saved = PngFiles(folder);
    ASSERT_NE(std::find(saved.begin(), saved.end(), "Hodograph.png"), saved.end());
    const QStringList texts = SaveTyping(QString::fromStdString(folder.string()), false);
    ASSERT_EQ(texts.size(), 1);
    for (const std::string& file : saved)
        EXPECT_TRUE(texts[0].contains(QString::fromStdString(file))) << file;
}

TEST_F(SaveAllChartsTest, PicturesThatCannotBeWrittenAreNamedWithTheReason) {
    FullDisk full;
    if (full.Unavailable())
        GTEST_SKIP() << *full.Unavailable();
    const QStringList texts = SaveTyping(QString::fromStdString(full.Path().string()));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(QString::fromStdString("Не удалось сохранить " +
                                                         (full.Path() / "ChrtTemp.png").string() +
                                                         ": нет места на диске")))
        << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("Hodograph.png: нет места на диске")));
}

} // namespace
} // namespace vkt
