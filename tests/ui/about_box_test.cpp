#include "ui/app/about_box.h"
#include "ui_test_support.h"
#include "version/vkt_version.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <string>
#include <vector>

namespace vkt {
namespace {

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        box = std::make_unique<TAboutBox>(
            nullptr,
            [this](const QUrl& url) {
                opened.push_back(url.toString().toStdString());
                return true;
            },
            AboutContacts{QStringLiteral("maker@example.net"),
                          QStringLiteral("https://maker.example.net/")});
        box->open(); // modal, without a nested loop
        ASSERT_TRUE(box->isVisible());
    }

    void Click(QWidget& part) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), part.mapToGlobal(QPointF(3, 3)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&part, &press);
    }

    QWidget& Part(const char* name) {
        auto* part = box->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(part, nullptr) << name;
        return part ? *part : *box;
    }

    std::unique_ptr<TAboutBox> box;
    std::vector<std::string> opened;
};

struct KeyCase {
    const char* name;
    int key;
    QString text;
    bool closes;
};

class AboutBoxKeys : public AboutBoxTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(AboutBoxKeys, ClosesOnKeysThatProduceACharacter) {
    const KeyCase& c = GetParam();
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
    QApplication::sendEvent(box.get(), &press);
    EXPECT_EQ(box->isVisible(), !c.closes);
    EXPECT_TRUE(opened.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AboutBoxKeys,
    testing::Values(KeyCase{"Letter", Qt::Key_A, QStringLiteral("a"), true},
                    KeyCase{"CyrillicLetter", Qt::Key_unknown, QStringLiteral("ж"), true},
                    KeyCase{"Escape", Qt::Key_Escape, QStringLiteral("\x1b"), true},
                    KeyCase{"Enter", Qt::Key_Return, QStringLiteral("\r"), true},
                    KeyCase{"ArrowLeft", Qt::Key_Left, QString(), false},
                    KeyCase{"ArrowDown", Qt::Key_Down, QString(), false},
                    KeyCase{"FunctionKey", Qt::Key_F2, QString(), false},
                    KeyCase{"ShiftAlone", Qt::Key_Shift, QString(), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutBoxTest, ClickOnAnyPartButTheLinksClosesWithoutOpeningALink) {
    for (const char* name : {"LeftPanel", "Picture", "ReturnLabel", "RightPanel", "ProductLabel",
                             "VersionLabel", "SystemsLabel", "MakerLabel"}) {
        SCOPED_TRACE(name);
        box->open();
        Click(Part(name));
        EXPECT_FALSE(box->isVisible());
    }
    box->open();
    Click(*box);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(opened.empty());
}

TEST_F(AboutBoxTest, EachLinkOpensItsAddressAndClosesTheBox) {
    Click(Part("lbZELWWW"));
    EXPECT_FALSE(box->isVisible());
    box->open();
    Click(Part("lbZELMail"));
    EXPECT_FALSE(box->isVisible());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], box->Link(2).toStdString());
    EXPECT_EQ(opened[1], box->Link(1).toStdString());
    EXPECT_EQ(opened[1].rfind("mailto:", 0), 0u);
    EXPECT_EQ(static_cast<QLabel&>(Part("lbZELWWW")).text().toStdString(), opened[0]);
    EXPECT_EQ("mailto:" + static_cast<QLabel&>(Part("lbZELMail")).text().toStdString(), opened[1]);
}

TEST_F(AboutBoxTest, OnlyTheTwoLinksHaveAnAddress) {
    EXPECT_TRUE(box->Link(0).isEmpty());
    EXPECT_TRUE(box->Link(3).isEmpty());
}

// A maker without addresses gets no link to click and no address text; the build gives
// no placeholder address.
TEST_F(AboutBoxTest, ShowsNoAddressTheMakerDoesNotHave) {
    const TAboutBox without(nullptr, {}, AboutContacts{});
    EXPECT_EQ(without.findChild<QLabel*>(QStringLiteral("lbZELWWW")), nullptr);
    EXPECT_EQ(without.findChild<QLabel*>(QStringLiteral("lbZELMail")), nullptr);
    EXPECT_TRUE(without.Link(1).isEmpty()) << "no bare \"mailto:\"";
    EXPECT_TRUE(without.Link(2).isEmpty());
    const AboutContacts built = AboutContacts::OfBuild();
    for (const QString& address : {built.email, built.web})
        EXPECT_FALSE(address.contains(QStringLiteral("example.org"))) << address.toStdString();
}

TEST_F(AboutBoxTest, ShowsTheCaptionPictureAndTheSameContentEveryTime) {
    EXPECT_EQ(box->windowTitle().toStdString(), "Архив ЛОТ Vavazida");
    const auto* picture = box->findChild<QLabel*>(QStringLiteral("Picture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull());
    TAboutBox second;
    EXPECT_EQ(second.findChild<QLabel*>(QStringLiteral("MakerLabel"))->text(),
              box->findChild<QLabel*>(QStringLiteral("MakerLabel"))->text());
    EXPECT_FALSE(second.findChild<QLabel*>(QStringLiteral("ProductLabel"))->text().isEmpty());
}

TEST_F(AboutBoxTest, ShowsTheProgramVersion) {
    EXPECT_EQ(static_cast<QLabel&>(Part("VersionLabel")).text().toStdString(),
              "версия " + std::string(ProgramVersion));
}

TEST_F(AboutBoxTest, NamesTheGroundSystemsAsTheFlightDialogsDo) {
    EXPECT_EQ(static_cast<QLabel&>(Part("SystemsLabel")).text().toStdString(),
              "АВК-АП, МАРЛ и Вектор, АВК-М, АВК-ЛОТ");
}

} // namespace
} // namespace vkt
