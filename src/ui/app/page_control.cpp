/*
 * Keeps left-hand tab captions horizontal and lays a hint over the control while no tab is
 * visible. The tab bar measures and paints the captions with the same margins. The label belongs
 * to no layout, so resizing sets its geometry, and its visibility changes only through
 * UpdateEmptyHint.
 */
#include "ui/app/page_control.h"

#include <QLabel>
#include <QResizeEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace vkt {

namespace {
constexpr int kTextMargin = 8;
constexpr int kExtraTabHeight = 10;
constexpr int kHintPixelSize = 16;

const char* const kOpenFlightHint = "Откройте выпуск: «Выпуск» → «Открыть» → «Первичный» (Alt+O),\n"
                                    "перетащите файл выпуска в это окно\n"
                                    "или выберите его в «Выпуск» → «Последние выпуски».";
} // namespace

SideTabBar::SideTabBar(QWidget* parent) : QTabBar(parent) {
    setAttribute(Qt::WA_Hover);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(13);
    setFont(bold);
}

// A 100-pixel caption gives a tab 116 wide; paintEvent takes 8 off the left and 4 off the right,
// leaving 104 for the text.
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
        // Only the shape comes from the style, whose own label would be turned sideways on west
        // tabs.
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        const QRect text = option.rect.adjusted(kTextMargin, 0, -kTextMargin / 2, 0);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, option.text);
    }
}

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    // QTabWidget needs its bar set before the first tab is added.
    setTabBar(new SideTabBar(this));
    setTabPosition(QTabWidget::West);
    emptyHint_ = new QLabel(QString::fromUtf8(kOpenFlightHint), this);
    emptyHint_->setObjectName(QStringLiteral("EmptyWindowHint"));
    emptyHint_->setAlignment(Qt::AlignCenter);
    QFont font = emptyHint_->font();
    font.setPixelSize(kHintPixelSize);
    emptyHint_->setFont(font);
    emptyHint_->setAttribute(Qt::WA_TransparentForMouseEvents); // drops reach the window
    UpdateEmptyHint();
}

// A control without tabs skips the loop and shows the hint, as at the end of construction.
void PageControl::UpdateEmptyHint() {
    bool anyShown = false;
    for (int i = 0; i < count() && !anyShown; ++i)
        anyShown = isTabVisible(i);
    emptyHint_->setVisible(!anyShown);
    if (!anyShown)
        emptyHint_->raise();
}

void PageControl::resizeEvent(QResizeEvent* event) {
    QTabWidget::resizeEvent(event);
    emptyHint_->setGeometry(rect());
}

} // namespace vkt
