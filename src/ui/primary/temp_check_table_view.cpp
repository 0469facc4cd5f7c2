#include "ui/primary/temp_check_table_view.h"

#include <QHeaderView>
#include <QScrollBar>

namespace vkt {

namespace {

const QColor MismatchBackground(0x8B, 0x00, 0x00);
const QColor ProblemBackground(0xFF, 0xBF, 0x00);
const QColor UncheckedText(0x70, 0x70, 0x70);

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsValueColumn(TempTableColumn column) {
    return column >= TempTableColumn::CodedZ && column <= TempTableColumn::DifferenceWind;
}

void Paint(QTableWidgetItem& item, TempTableRowState state) {
    switch (state) {
    case TempTableRowState::Disagrees:
        item.setBackground(MismatchBackground);
        item.setForeground(QColor(Qt::white));
        return;
    case TempTableRowState::Problem:
        item.setBackground(ProblemBackground);
        item.setForeground(QColor(Qt::black));
        return;
    case TempTableRowState::Unchecked:
        item.setForeground(UncheckedText);
        return;
    case TempTableRowState::Agrees:
        return;
    }
}

} // namespace

TempCheckTableView::TempCheckTableView(QWidget* parent) : QTableWidget(parent) {
    setToolTip(QStringLiteral("Сверка телеграммы КН-04 с выпуском по уровням; двойной щелчок "
                              "показывает уровень на графике «Температура и Влажность»"));
    setColumnCount(static_cast<int>(TempTableColumns));
    QStringList headings;
    for (std::size_t i = 0; i < TempTableColumns; ++i)
        headings << FromUtf8(TempTableHeading(static_cast<TempTableColumn>(i)));
    setHorizontalHeaderLabels(headings);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false); // a long verdict is elided; its tooltip holds it whole
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { RowDoubleClicked(row); });
}

bool TempCheckTableView::ShowRows(const std::vector<TempTableRow>& rows) {
    if (rows == shown_)
        return false;
    shown_ = rows;
    clearContents();
    setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TempTableRow& row = rows[r];
        const QString verdict = FromUtf8(row.Cell(TempTableColumn::Verdict));
        for (std::size_t c = 0; c < TempTableColumns; ++c) {
            auto* item = new QTableWidgetItem(FromUtf8(row.cells[c]));
            if (IsValueColumn(static_cast<TempTableColumn>(c)))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(verdict);
            Paint(*item, row.state);
            setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    resizeColumnsToContents();
    return true;
}

int TempCheckTableView::FullHeight() const {
    return horizontalHeader()->sizeHint().height() + verticalHeader()->length() +
           horizontalScrollBar()->sizeHint().height() + 2 * frameWidth();
}

void TempCheckTableView::RowDoubleClicked(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= shown_.size())
        return;
    const TempTableRow& level = shown_[static_cast<std::size_t>(row)];
    if (level.height && level.p)
        emit LevelRequested(*level.height, QStringLiteral("КН-04: %1 гПа").arg(*level.p));
}

} // namespace vkt
