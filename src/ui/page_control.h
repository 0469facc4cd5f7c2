// The page control PageControlTU: its tabs stand on the left, one under the other, with
// their captions written across so that all ten fit and read without turning the head;
// the tab under the mouse is highlighted.
#pragma once

#include <QTabBar>
#include <QTabWidget>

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
};

} // namespace vkt
