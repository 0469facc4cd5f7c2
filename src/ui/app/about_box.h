// The about box: the product line and the maker's contact data, with links to the
// maker's web page and e-mail where the build names them (none by default: the box shows
// no address the project does not have). It closes on a click anywhere but the links and on any
// key that produces a character; a link opens the default browser or mail program and
// then closes the box. The texts and the picture are supplied with the build.
#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

class QLabel;

namespace vkt {

// The maker's addresses; empty where there is none.
struct AboutContacts {
    QString email;
    QString web;

    // As the build sets them (VKT_ABOUT_EMAIL, VKT_ABOUT_WEB).
    static AboutContacts OfBuild();
};

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // Opens a link with the user's default program.
    using LinkOpener = std::function<bool(const QUrl&)>;

    explicit TAboutBox(QWidget* owner = nullptr, LinkOpener openLink = {},
                       AboutContacts contacts = AboutContacts::OfBuild());

    // Link 1: "mailto:" and the maker's e-mail address; link 2: the maker's web page;
    // empty where the maker has no such address.
    QString Link(int tag) const;

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildLeftPanel();
    QWidget* BuildRightPanel();
    QLabel* LinkLabel(const QString& text, int tag, const QString& hint);
    void OKButtonClick();
    void lbInternetClick(int tag);

    LinkOpener openLink_;
    AboutContacts contacts_;
};

// Shows the about box modally and destroys it when it closes.
void About1Click(QWidget* owner);

} // namespace vkt
