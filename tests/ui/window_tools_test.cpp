/*
 * Drives the main window through dropped files, menu items, a double-click signal and the
 * clipboard, and checks what it shows or stores afterwards. The window tests build their windows
 * on a configuration path in a temporary folder, and a second window on the same path shows what
 * was remembered. A command that opens a modal dialog does not return until the dialog is
 * answered, so a ModalAnswerer or a queued timer has to be set up before the command runs. The
 * last test checks the number format of the copied data on its own.
 */
#include "ui/app/about_box.h"
#include "ui/app/main_menu.h"
#include "ui/app/main_window.h"
#include "ui/app/primary_flight_opener.h"
#include "ui/app/recent_flights.h"
#include "ui/charts/chart_context_menu.h"
#include "ui/charts/chart_data_text.h"
#include "ui/charts/chart_interaction.h"
#include "ui/charts/chart_interactions.h"
#include "ui/charts/chart_widget.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <qcustomplot.h>

namespace vkt {
namespace {

class WindowToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        test::CopyFixtures("20081231-0630", archive.Path());
        test::CopyFixtures("20090105-1130", archive.Path());
    }

    // Every call within a test uses the same configuration path, so a window built after another
    // one is gone stands for the next run. The 2 is the kind that the drop test sees as
    // FileKind::MarlVektor.
    std::unique_ptr<MainWindow> NewWindow() {
        auto window = std::make_unique<MainWindow>(ConfigFile(), 2);
        return window;
    }
    std::filesystem::path ConfigFile() const { return config.Path() / "vktarchive.CNFG"; }
    static PrimaryFlightOpener& Opener(MainWindow& window) {
        return *window.findChild<PrimaryFlightOpener*>();
    }
    static ChartInteractions& Charts(MainWindow& window) {
        return *window.findChild<ChartInteractions*>();
    }

    TempFolder archive;
    TempFolder config;
};

TEST_F(WindowToolsTest, TheToolsAreInstalledOnceWithTheWindow) {
    auto window = NewWindow();
    // findChildren searches the whole tree below the window, so a second copy installed at any
    // depth would raise the count.
    EXPECT_EQ(window->findChildren<ChartInteractions*>().size(), 1);
    EXPECT_EQ(window->findChildren<PrimaryFlightOpener*>().size(), 1);
    for (ChartWidget* chart : window->Charts())
        EXPECT_EQ(chart->findChildren<ChartInteraction*>().size(), 1)
            << chart->objectName().toStdString();
}

TEST_F(WindowToolsTest, ADroppedFlightOpensAsThePrimaryFlightWithTheCurrentKind) {
    auto window = NewWindow();
    window->show();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(
        QString::fromStdString((archive.Path() / "20081231-0630.TAE03").string()))});
    // The events are sent straight to the window, with no platform drag involved. Enter and drop
    // share one QMimeData, which they only point to, so it has to outlive both.
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    test::ModalAnswerer boxes;
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_EQ(window->windowTitle().toStdString(), "Архив ЛОТ Vavazida(АП-версия)-20081231-0630");
    EXPECT_EQ(window->CommandSession().FileKind(), FileKind::MarlVektor);
    ASSERT_EQ(Opener(*window).RecentFlights().Flights().size(), 1u);
    EXPECT_EQ(Opener(*window).RecentFlights().Flights().front(),
              (RecentFlight{archive.Path() / "20081231-0630.TAE03", FileKind::MarlVektor}));

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent refused(QPoint(300, 300), Qt::CopyAction, &text, Qt::LeftButton,
                            Qt::NoModifier);
    // Cleared first, so the flag can only be true afterwards if handling the event accepted it;
    // leaving the event untouched counts as refusing.
    refused.setAccepted(false);
    QApplication::sendEvent(window.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(WindowToolsTest, RecentFlightsAreOfferedUnderTheFlightMenuAndReopenWithTheirKind) {
    {
        auto window = NewWindow();
        test::ModalAnswerer boxes;
        // The order matters: the list is newest first, so the flight opened second becomes
        // items[0] and this one items[1].
        Opener(*window).OpenPrimary(archive.Path() / "20090105-1130.TAE3", FileKind::AvkAp);
        Opener(*window).OpenPrimary(archive.Path() / "20081231-0630.TAE03", FileKind::MarlVektor);
    }
    auto window = NewWindow();
    QMenu* flights = window->Menu().Item("idAscnt1").menu();
    QMenu* recent = flights->findChild<QMenu*>(QStringLiteral("idRecentFlights"));
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->title().toStdString(), "Последние выпуски");
    const QList<QAction*> items = recent->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_TRUE(items[0]->text().endsWith(QStringLiteral("20081231-0630.TAE03")));
    test::ModalAnswerer boxes;
    items[1]->trigger(); // the older one, a TAE3 of kind 1
    EXPECT_EQ(window->windowTitle().toStdString(), "Архив ЛОТ Vavazida(АП-версия)-20090105-1130");
    // The window started with kind 2, so AvkAp here must come from the stored entry. Reopening
    // also moves that flight to the front of the list.
    EXPECT_EQ(window->CommandSession().FileKind(), FileKind::AvkAp);
    EXPECT_TRUE(Opener(*window).RecentFlights().Flights().front().file.string().ends_with(
        "20090105-1130.TAE3"));
}

TEST_F(WindowToolsTest, TheWindowsPlaceAndSizeAreRememberedFromOneRunToTheNext) {
    {
        auto window = NewWindow();
        window->show();
        window->resize(1000, 800);
        window->close();
    }
    auto window = NewWindow();
    EXPECT_EQ(window->size(), QSize(1000, 800));
}

TEST_F(WindowToolsTest, ADoubleClickOnThe3DViewOpensTheEditorOnItsChart) {
    auto window = NewWindow();
    test::ModalAnswerer boxes;
    Opener(*window).OpenPrimary(archive.Path() / "20081231-0630.TAE03", FileKind::MarlVektor);
    std::string caption;
    // Queued before the signal is emitted, because the modal editor runs its own event loop and
    // the emit returns only once accept() has closed it. If no dialog appears, caption stays empty
    // and the comparison fails.
    QTimer::singleShot(0, [&caption] {
        if (auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            caption = editor->windowTitle().toStdString();
            editor->accept();
        }
    });
    window->Pages().setCurrentIndex(MainWindow::PageIndex(TabPage::ts3D));
    emit window->ChartDoubleClicked(ChartId::Chrt3D);
    EXPECT_EQ(caption, window->windowTitle().toStdString() + ":3D");
}

TEST_F(WindowToolsTest, TheAboutItemShowsTheAboutBoxModally) {
    auto window = NewWindow();
    bool shown = false;
    // The same timer arrangement as for the editor. No ModalAnswerer is alive here, as it would
    // reject a dialog that is not a message box.
    QTimer::singleShot(0, [&shown] {
        if (auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget())) {
            shown = true;
            box->accept();
        }
    });
    window->Menu().Item("About1").trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(WindowToolsTest, CopyDataPutsTheVisiblePointsOnTheClipboard) {
    auto window = NewWindow();
    window->show();
    test::ModalAnswerer boxes;
    Opener(*window).OpenPrimary(archive.Path() / "20081231-0630.TAE03", FileKind::MarlVektor);
    window->Pages().setCurrentIndex(MainWindow::PageIndex(TabPage::tsZ));
    QApplication::processEvents();
    ChartWidget& chart = *window->Chart(ChartId::ChrtZ);
    QMenu* menu = BuildChartContextMenu(window->ChartCommands(), chart,
                                        *Charts(*window).Interaction(ChartId::ChrtZ), &chart);
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Копировать данные"))
            action->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 10);
    // Each column headed by its axis title with the unit.
    EXPECT_EQ(lines[0], QStringLiteral("Серия\t") + chart.AxisOf(AxisId::Bottom)->label() +
                            QStringLiteral("\tVa, м/c"));
    // Every value as short as it reads back to the same float: no single-precision noise.
    for (const QString& line : lines.mid(1)) {
        // A further heading line holds titles instead of numbers, so the value checks do not apply
        // to it.
        if (line.startsWith(QStringLiteral("Серия")))
            continue;
        // The series name comes first, then two numbers; mid(1) leaves the name out of the checks.
        const QStringList fields = line.split('\t');
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        for (const QString& value : fields.mid(1)) {
            EXPECT_LE(value.size(), 12) << line.toStdString();
            // Formatting the parsed value again must give the same text. For example, 4.6500001
            // reads as the float 4.65 and comes back as "4.65", so it would fail here although it
            // is short enough.
            EXPECT_EQ(ShortestFloatText(value.toFloat()), value) << line.toStdString();
        }
    }
    delete menu;
}

TEST(ShortestFloatText, IsTheShortestTextThatReadsBackToTheSameFloat) {
    // The values are held as double, so 0.1f arrives as about 0.1000000015 and the text must be
    // chosen for the float, giving "0.1". 12.3456789f needs eight digits, as 12.34568 would read
    // back as a neighbouring float.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {4.65f, "4.65"},          {0.1f, "0.1"}, {1200.0, "1200"},           {-999.0f, "-999"},
        {5.887e-8f, "5.887e-08"}, {0.0, "0"},    {12.3456789f, "12.345679"}, {0.5, "0.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortestFloatText(c.value), QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(ShortestFloatText(c.value).toFloat(), static_cast<float>(c.value)) << c.text;
    }
}

} // namespace
} // namespace vkt
