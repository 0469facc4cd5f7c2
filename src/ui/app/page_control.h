// The page control PageControlTU: its tabs stand on the left, one under the other, with
// their captions written across so that all ten fit and read without turning the head;
// the tab under the mouse is highlighted. While no tab is shown (nothing opened yet), the
// place of the first page tells how to open a flight.
#pragma once

#include <QTabBar>
#include <QTabWidget>

class QLabel;

namespace vkt {

class SideTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit SideTabBar(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
};

class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    // Shows the hint exactly while no tab is shown; called after the tabs change.
    void UpdateEmptyHint();
    const QLabel& EmptyHint() const { return *emptyHint_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* emptyHint_ = nullptr;
};

} // namespace vkt
