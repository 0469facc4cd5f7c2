#include "ui/page_control.h"

#include <QStyleOptionTab>
#include <QStylePainter>

namespace vkt {

namespace {
constexpr int kTextMargin = 8;
constexpr int kExtraTabHeight = 10;
} // namespace

SideTabBar::SideTabBar(QWidget* parent) : QTabBar(parent) {
    setAttribute(Qt::WA_Hover);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(13);
    setFont(bold);
}

QSize SideTabBar::tabSizeHint(int index) const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(tabText(index)) + 2 * kTextMargin,
            metrics.height() + kExtraTabHeight};
}

void SideTabBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        QStyleOptionTab option;
        initStyleOption(&option, i);
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        const QRect text = option.rect.adjusted(kTextMargin, 0, -kTextMargin / 2, 0);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, option.text);
    }
}

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new SideTabBar(this));
    setTabPosition(QTabWidget::West);
}

} // namespace vkt
