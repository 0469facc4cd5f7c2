// The file dialogs of the load commands, answered as the operator answers them: by
// typing into the file-name field and pressing Enter.
#include "ui/app/main_window.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTabWidget>

namespace vkt {
namespace {

class FileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        test::CopyFixtures("20081231-0630", archive.Path());
        test::CopyFixtures("20090105-1130", archive.Path());
        window = std::make_unique<MainWindow>(config.Path() / "vktarchive.CNFG", 2);
        window->RunMenuCommand(Command::TdRequest);
    }

    // Runs the menu command with the dialogs answered by the typed names (none: each
    // dialog cancelled) and returns what each dialog's file-name field showed.
    // The first flight is chosen without its dialog (which opens where the tests run);
    // the dialogs that follow it are typed into.
    QStringList OpenFirstFlight(const QStringList& typed) {
        window->Port().AnswerNextDialog({{archive.Path() / "20081231-0630.TAE03"}, 2});
        return Run(Command::Primary, typed);
    }

    QStringList Run(Command item, const QStringList& typed = {}) {
        test::OperatorTyping operatorTyping(typed);
        window->RunMenuCommand(item);
        messages += operatorTyping.Texts();
        folders += operatorTyping.FoldersShown();
        return operatorTyping.FieldsShown();
    }

    QString Archive() const {
        return QDir(QString::fromStdString(archive.Path().string())).absolutePath();
    }

    TempFolder archive;
    TempFolder config;
    std::unique_ptr<MainWindow> window;
    QStringList messages;
    QStringList folders;
};

TEST_F(FileDialogsTest, EachDialogOpensWithTheNameItsCommandSetsNotTheLastChoice) {
    EXPECT_EQ(OpenFirstFlight({"20081231-0630.TD"}),
              QStringList{"20081231-????.TD;20081231-????.CD"});
    ASSERT_EQ(window->windowTitle().toStdString(), "Архив ЛОТ Vavazida(АП-версия)-20081231-0630");
    EXPECT_TRUE(window->Pages().isTabVisible(MainWindow::PageIndex(TabPage::tsTD)));

    struct Case {
        Command item;
        QString field;
    };
    const Case cases[] = {
        {Command::PrimaryNext, "20090101-????.TAE*"},
        {Command::PrimaryPrev, "20081230-????.TAE*"},
        {Command::SecondaryM, "KN*.*;*.KN"},
        {Command::SecondaryLot, "*.EDT"},
        {Command::Secondary, ""},
        {Command::Primary, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(c.item), QStringList{c.field}) << CommandName(c.item);
    // Every dialog, the АВК-М and АВК-ЛОТ ones before their first load included, opens
    // in the folder of the flight chosen last, not where the program was started.
    for (const QString& folder : folders)
        EXPECT_EQ(folder, Archive());
    EXPECT_EQ(folders.size(), 7);
}

TEST_F(FileDialogsTest, AnotherFlightFileTypedIntoThePeriodDialogIsTold) {
    OpenFirstFlight({"20090105-1130.TAE3"});
    // The reader's text, then the file and its first line.
    EXPECT_TRUE(messages.contains(
        QStringLiteral("Нет периодов телеметрии в файле 20090105-1130.TAE3!\n") + Archive() +
        QStringLiteral("/20090105-1130.TAE3: строк периодов нет, первая строка: «АВК-АП ВЫПУСК "
                       "05.01.2009 11:30»")))
        << messages.join('|').toStdString();
    EXPECT_FALSE(window->Pages().isTabVisible(MainWindow::PageIndex(TabPage::tsTD)));
}

} // namespace
} // namespace vkt
