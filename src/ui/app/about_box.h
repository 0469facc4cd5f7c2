// The about box: the product line and the maker's contact data, with links to the
// maker's web page and e-mail. It closes on a click anywhere but the links and on any
// key that produces a character; a link opens the default browser or mail program and
// then closes the box. The texts and the picture are supplied with the build.
#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

class QLabel;

namespace vkt {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // Opens a link with the user's default program.
    using LinkOpener = std::function<bool(const QUrl&)>;

    explicit TAboutBox(QWidget* owner = nullptr, LinkOpener openLink = {});

    // Link 1: "mailto:" and the maker's e-mail address; link 2: the maker's web page.
    static QString Link(int tag);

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
};

// Shows the about box modally and destroys it when it closes.
void About1Click(QWidget* owner);

} // namespace vkt
