#include "ui/dialogs/open_dialog.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <fstream>

namespace vkt {
namespace {

// The primary flight dialog's four file kinds.
FileDialogRequest FlightRequest(const std::filesystem::path& folder, int kind,
                                const std::string& name = "") {
    FileDialogRequest request;
    request.title = "Выбор выпуска";
    request.filters = {{"Данные зондирования АВК-АП(*.TAE3)", "*.TAE3"},
                       {"Данные зондирования МАРЛ и Вектор (TAE03,TAE3?)", "*.TAE03;*.TAE3"},
                       {"Первичные данные(RAW)", "*.RAW;*.RAWDATA"},
                       {"Сырые данные(TU,CRD)", "*.TU;*.CRD"}};
    request.filterIndex = kind;
    request.fileName = name;
    request.defaultExt = "TAE3";
    request.folder = folder;
    return request;
}

void Touch(const std::filesystem::path& file) {
    std::ofstream(file) << "x\n";
}

class OpenDialogTest : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }
    TempFolder folder;
};

TEST(OpenDialogFilters, DescriptionsKeepTheirTextAndListTheirMasksForQt) {
    EXPECT_EQ(QtNameFilter({"Данные зондирования МАРЛ и Вектор (TAE03,TAE3?)", "*.TAE03;*.TAE3"}),
              QStringLiteral("Данные зондирования МАРЛ и Вектор (TAE03,TAE3?) (*.TAE03 *.TAE3)"));
    EXPECT_EQ(QtNameFilter({"АВКМ (KN*.*)", "KN*.*"}), QStringLiteral("АВКМ (KN*.*) (KN*.*)"));
}

TEST(OpenDialogFilters, OnlyAWildcardNameFiltersTheList) {
    EXPECT_EQ(WildcardPatterns("20090101-????.TU*;20090101-????*.CRD"),
              (QStringList{"20090101-????.TU*", "20090101-????*.CRD"}));
    EXPECT_EQ(WildcardPatterns("KN*.*;*.KN"), (QStringList{"KN*.*", "*.KN"}));
    EXPECT_TRUE(WildcardPatterns("").isEmpty());
    EXPECT_TRUE(WildcardPatterns("20081231-0630.TAE03").isEmpty());
}

TEST_F(OpenDialogTest, ShowsTheRequestInTheDetailedListWithoutCreatingFolders) {
    OpenDialog dialog(nullptr);
    dialog.Prepare(FlightRequest(folder.Path(), 3));
    QFileDialog& qt = dialog.Dialog();
    EXPECT_EQ(qt.windowTitle(), QStringLiteral("Выбор выпуска"));
    EXPECT_EQ(qt.nameFilters().size(), 4);
    EXPECT_EQ(dialog.SelectedFilterIndex(), 3);
    EXPECT_EQ(qt.viewMode(), QFileDialog::Detail);
    EXPECT_EQ(qt.fileMode(), QFileDialog::ExistingFile);
    EXPECT_TRUE(qt.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_TRUE(qt.testOption(QFileDialog::ReadOnly)); // no new folder, rename or delete
    auto* newFolder = qt.findChild<QToolButton*>(QStringLiteral("newFolderButton"));
    ASSERT_NE(newFolder, nullptr);
    EXPECT_TRUE(newFolder->isHidden());
    EXPECT_EQ(std::filesystem::path(qt.directory().absolutePath().toStdString()),
              std::filesystem::canonical(folder.Path()));
}

TEST_F(OpenDialogTest, AWildcardNameShowsOnlyTheMatchingFlightsOfTheFolder) {
    for (const char* name :
         {"20090101-0630.TAE03", "20090101-1200.TAE3", "20090102-0630.TAE03", "20090101-0630.tu"})
        Touch(folder.Path() / name);
    OpenDialog dialog(nullptr);
    auto* model = dialog.Dialog().findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    QEventLoop wait;
    const QString path = QString::fromStdString(folder.Path().string());
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &wait,
                     [&wait, path](const QString& loaded) {
                         if (loaded == path)
                             wait.quit();
                     });
    QTimer::singleShot(3000, &wait, &QEventLoop::quit);
    dialog.Prepare(FlightRequest(folder.Path(), 2, "20090101-????.TAE*"));
    wait.exec();
    const QModelIndex root = model->index(path);
    QStringList shown;
    for (int row = 0; row < model->rowCount(root); ++row)
        shown << model->index(row, 0, root).data().toString();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"20090101-0630.TAE03", "20090101-1200.TAE3"}));
}

TEST_F(OpenDialogTest, AnswersTheChosenFileAndTheFilterEntryLeftSelected) {
    Touch(folder.Path() / "20081231-0630.CRD");
    OpenDialog dialog(nullptr);
    QTimer::singleShot(50, [&dialog, this] {
        QFileDialog& qt = dialog.Dialog();
        qt.selectNameFilter(qt.nameFilters().at(3));
        // The operator types the name into the file name field.
        qt.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("20081231-0630.CRD"));
        static_cast<QDialog&>(qt).accept(); // the dialog's own checks of the choice run
    });
    const std::optional<FileDialogAnswer> answer = dialog.Choose(FlightRequest(folder.Path(), 1));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->filterIndex, 4);
    ASSERT_EQ(answer->files.size(), 1u);
    EXPECT_EQ(answer->files[0].filename(), "20081231-0630.CRD");

    QTimer::singleShot(50, [&dialog] { dialog.Dialog().reject(); });
    EXPECT_FALSE(dialog.Choose(FlightRequest(folder.Path(), 1)));
}

} // namespace
} // namespace vkt
