#include "ui/about_box.h"
#include "ui/chart_interaction.h"
#include "ui/chart_widget.h"
#include "ui/main_menu.h"
#include "ui/main_window.h"
#include "ui/recent_flights.h"
#include "ui/window_chart_tools.h"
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

namespace vkt {
namespace {

class WindowChartToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        test::CopyFixtures("20081231-0630", archive.Path());
        test::CopyFixtures("20090105-1130", archive.Path());
    }

    std::unique_ptr<MainWindow> NewWindow() {
        auto window = std::make_unique<MainWindow>(ConfigFile(), 2);
        return window;
    }
    std::filesystem::path ConfigFile() const { return config.Path() / "vktarchive.CNFG"; }
    static WindowChartTools& Tools(MainWindow& window) {
        return *window.findChild<WindowChartTools*>();
    }

    TempFolder archive;
    TempFolder config;
};

TEST_F(WindowChartToolsTest, TheToolsAreInstalledOnceWithTheWindow) {
    auto window = NewWindow();
    EXPECT_EQ(window->findChildren<WindowChartTools*>().size(), 1);
    for (ChartWidget* chart : window->Charts())
        EXPECT_EQ(chart->findChildren<ChartInteraction*>().size(), 1)
            << chart->objectName().toStdString();
}

TEST_F(WindowChartToolsTest, ADroppedFlightOpensAsThePrimaryFlightWithTheCurrentKind) {
    auto window = NewWindow();
    window->show();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(
        QString::fromStdString((archive.Path() / "20081231-0630.TAE03").string()))});
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    test::ModalAnswerer boxes;
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_EQ(window->windowTitle().toStdString(), "Архив ЛОТ Vavazida(АП-версия)-20081231-0630");
    EXPECT_EQ(window->CommandSession().FileKind(), FileKind::MarlVektor);
    ASSERT_EQ(Tools(*window).RecentFlights().Flights().size(), 1u);
    EXPECT_EQ(Tools(*window).RecentFlights().Flights().front(),
              (RecentFlight{archive.Path() / "20081231-0630.TAE03", FileKind::MarlVektor}));

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent refused(QPoint(300, 300), Qt::CopyAction, &text, Qt::LeftButton,
                            Qt::NoModifier);
    refused.setAccepted(false);
    QApplication::sendEvent(window.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(WindowChartToolsTest, RecentFlightsAreOfferedUnderTheFlightMenuAndReopenWithTheirKind) {
    {
        auto window = NewWindow();
        test::ModalAnswerer boxes;
        Tools(*window).OpenPrimary(archive.Path() / "20090105-1130.TAE3", FileKind::AvkAp);
        Tools(*window).OpenPrimary(archive.Path() / "20081231-0630.TAE03", FileKind::MarlVektor);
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
    EXPECT_EQ(window->CommandSession().FileKind(), FileKind::AvkAp);
    EXPECT_TRUE(Tools(*window).RecentFlights().Flights().front().file.string().ends_with(
        "20090105-1130.TAE3"));
}

TEST_F(WindowChartToolsTest, TheWindowsPlaceAndSizeAreRememberedFromOneRunToTheNext) {
    {
        auto window = NewWindow();
        window->show();
        window->resize(1000, 800);
        window->close();
    }
    auto window = NewWindow();
    EXPECT_EQ(window->size(), QSize(1000, 800));
}

TEST_F(WindowChartToolsTest, ADoubleClickOnThe3DViewOpensTheEditorOnItsChart) {
    auto window = NewWindow();
    test::ModalAnswerer boxes;
    Tools(*window).OpenPrimary(archive.Path() / "20081231-0630.TAE03", FileKind::MarlVektor);
    std::string caption;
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

TEST_F(WindowChartToolsTest, TheAboutItemShowsTheAboutBoxModally) {
    auto window = NewWindow();
    bool shown = false;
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

TEST_F(WindowChartToolsTest, CopyDataPutsTheVisiblePointsOnTheClipboard) {
    auto window = NewWindow();
    window->show();
    test::ModalAnswerer boxes;
    Tools(*window).OpenPrimary(archive.Path() / "20081231-0630.TAE03", FileKind::MarlVektor);
    window->Pages().setCurrentIndex(MainWindow::PageIndex(TabPage::tsZ));
    QApplication::processEvents();
    ChartWidget& chart = *window->Chart(ChartId::ChrtZ);
    QMenu* menu =
        BuildChartContextMenu(*window, chart, *Tools(*window).Interaction(ChartId::ChrtZ), &chart);
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Копировать данные"))
            action->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Серия\tX\tY\n"))) << text.left(80).toStdString();
    EXPECT_GT(text.count('\n'), 10);
    delete menu;
}

} // namespace
} // namespace vkt
