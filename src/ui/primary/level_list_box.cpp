#include "ui/primary/level_list_box.h"

#include <QFontDatabase>

namespace vkt {

LevelListBox::LevelListBox(Role role, QWidget* parent) : QListWidget(parent) {
    const bool primary = role == Role::Primary;
    setObjectName(primary ? QStringLiteral("lbPrim") : QStringLiteral("lbSec"));
    setToolTip(primary ? QStringLiteral("Данные из файла RES")
                       : QStringLiteral("Данные из файла RES для вторичного выпуска"));
    setSelectionMode(primary ? QAbstractItemView::SingleSelection
                             : QAbstractItemView::ExtendedSelection);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(14);
    setFont(font);
    setUniformItemSizes(true);
    const QColor text = primary ? QColor(Qt::white) : QColor(Qt::cyan);
    setStyleSheet(QStringLiteral("QListWidget { background: #000080; color: %1; }"
                                 "QListWidget::item { height: 16px; }")
                      .arg(text.name()));
}

void LevelListBox::ShowLines(const std::vector<std::string>& lines) {
    if (lines == shown_)
        return;
    shown_ = lines;
    QStringList items;
    items.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        items << QString::fromStdString(line);
    clear();
    addItems(items);
}

} // namespace vkt
