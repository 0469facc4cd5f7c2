#include "ui/diagram/index_panel.h"

#include "diagram/analysis_words.h"
#include "diagram/index_rows.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vkt {
namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QTableWidgetItem* CellItem(const IndexCell& cell) {
    auto* item = new QTableWidgetItem(FromUtf8(cell.text));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!cell.note.empty())
        item->setToolTip(FromUtf8(cell.note));
    return item;
}

} // namespace

IndexPanel::IndexPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("IndexPanel"));
    setMinimumWidth(330);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("IndexTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(18);
    table_->horizontalHeader()->setStretchLastSection(false);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setWordWrap(false);
    method_ = new QLabel(this);
    method_->setObjectName(QStringLiteral("IndexMethod"));
    method_->setWordWrap(true);
    auto* copy = new QPushButton(QStringLiteral("Копировать"), this);
    copy->setObjectName(QStringLiteral("IndexCopy"));
    copy->setToolTip(QStringLiteral("Копировать индексы (текст с табуляцией и единицами)"));
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(text_); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(table_, 1);
    layout->addWidget(method_);
    layout->addWidget(copy);
}

void IndexPanel::SetAnalyses(const SoundingAnalysis* primary, const SoundingAnalysis* secondary) {
    primary_ = primary;
    secondary_ = secondary;
    chosen_ = nullptr;
    Fill();
}

void IndexPanel::SetChosenParcel(const ParcelResult* parcel) {
    chosen_ = parcel;
    Fill();
}

void IndexPanel::Fill() {
    table_->clear();
    table_->clearSpans();
    text_.clear();
    const SoundingAnalysis* primary = primary_;
    const SoundingAnalysis* secondary = secondary_;
    const bool secondaryAlone = !primary && secondary;
    if (secondaryAlone)
        std::swap(primary, secondary); // a secondary flight alone fills the first column
    if (!primary) {
        table_->setRowCount(0);
        method_->clear();
        return;
    }
    const std::vector<IndexRow> rows = IndexRows(*primary, secondary, chosen_);
    const int chosenColumn = secondary ? 4 : 3;
    const int columns = chosenColumn + (chosen_ ? 1 : 0);
    table_->setColumnCount(columns);
    const std::vector<std::string> valueHeads =
        IndexValueHeads(!secondaryAlone, secondaryAlone || secondary);
    QStringList headers{QStringLiteral("Величина"), QStringLiteral("Ед.")};
    for (const std::string& head : valueHeads)
        headers << FromUtf8(head);
    if (chosen_)
        headers << QStringLiteral("Выбранная частица");
    table_->setHorizontalHeaderLabels(headers);
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const IndexRow& row = rows[static_cast<std::size_t>(r)];
        auto* quantity = new QTableWidgetItem(FromUtf8(row.quantity));
        if (row.heading) {
            QFont bold = quantity->font();
            bold.setBold(true);
            quantity->setFont(bold);
            table_->setItem(r, 0, quantity);
            const bool chosenStart = chosen_ && !row.chosen.text.empty();
            table_->setSpan(r, 0, 1, chosenStart ? chosenColumn : columns);
            if (chosenStart)
                table_->setItem(r, chosenColumn, CellItem(row.chosen));
            continue;
        }
        table_->setItem(r, 0, quantity);
        table_->setItem(r, 1, new QTableWidgetItem(FromUtf8(row.unit)));
        table_->setItem(r, 2, CellItem(row.primary));
        if (secondary)
            table_->setItem(r, 3, CellItem(row.secondary));
        if (chosen_ && !row.chosen.text.empty())
            table_->setItem(r, chosenColumn, CellItem(row.chosen));
    }
    table_->resizeColumnsToContents();
    // With the chosen parcel's column the names keep their width and the table scrolls.
    table_->horizontalHeader()->setSectionResizeMode(0, chosen_ ? QHeaderView::ResizeToContents
                                                                : QHeaderView::Stretch);
    table_->setHorizontalScrollBarPolicy(chosen_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    method_->setText(QStringLiteral("Метод: ") + FromUtf8(std::string(MethodInRussian())));
    text_ = FromUtf8(IndexRowsText(rows, valueHeads, chosen_ != nullptr));
}

} // namespace vkt
