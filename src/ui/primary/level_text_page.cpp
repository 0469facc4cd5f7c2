#include "ui/primary/level_text_page.h"

#include "commands/temp_check_table.h"
#include "commands/temp_line_marks.h"
#include "ui/primary/temp_check_table_view.h"

#include <QLabel>
#include <QListWidgetItem>
#include <QResizeEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace vkt {

namespace {

const QColor MismatchBackground(0xA0, 0x00, 0x00);
const QColor ProblemBackground(0x80, 0x60, 0x00);
constexpr int HeightRole = Qt::UserRole;
constexpr int LabelRole = Qt::UserRole + 1;

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

LevelTextPage::LevelTextPage(LevelListBox::Role role, QWidget* parent)
    : QWidget(parent), summary_(new QLabel), table_(new TempCheckTableView),
      list_(new LevelListBox(role)), splitter_(new QSplitter(Qt::Vertical)) {
    const bool primary = role == LevelListBox::Role::Primary;
    summary_->setObjectName(primary ? QStringLiteral("lbTempSummary")
                                    : QStringLiteral("lbTempSummarySec"));
    table_->setObjectName(primary ? QStringLiteral("tblTempCheck")
                                  : QStringLiteral("tblTempCheckSec"));
    summary_->setToolTip(QStringLiteral("Сверка телеграммы КН-04 с выпуском; двойной щелчок по "
                                        "отмеченной строке показывает уровень на графике"));
    summary_->hide();
    table_->hide();
    splitter_->setObjectName(primary ? QStringLiteral("splPrimary")
                                     : QStringLiteral("splSecondary"));
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(table_);
    splitter_->addWidget(list_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(summary_);
    layout->addWidget(splitter_, 1);
    connect(list_, &QListWidget::itemDoubleClicked, this, &LevelTextPage::LineDoubleClicked);
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { fitting_ = false; });
    connect(table_, &TempCheckTableView::LevelRequested, this, &LevelTextPage::LevelRequested);
}

void LevelTextPage::ShowTemp(const std::optional<FlightTemp>& temp,
                             const std::optional<Sounding>& flight) {
    for (std::size_t line : marked_) {
        if (QListWidgetItem* item = list_->item(static_cast<int>(line))) {
            item->setData(Qt::BackgroundRole, {});
            item->setToolTip({});
            item->setData(HeightRole, {});
        }
    }
    marked_.clear();
    summary_->setVisible(temp.has_value());
    table_->setVisible(temp.has_value());
    if (!temp) {
        table_->ShowRows({});
        return;
    }
    if (table_->ShowRows(TempTableRows(*temp, list_->Lines(), flight)))
        FitTable();
    const bool agrees = temp->mismatches.empty() && temp->message.problems.empty();
    summary_->setText(FromUtf8(TempSummary(*temp)));
    summary_->setStyleSheet(agrees ? QStringLiteral("color: #006000; font-weight: bold;")
                                   : QStringLiteral("color: #A00000; font-weight: bold;"));
    MarkLines(*temp, flight);
}

// A new message gets the room its rows need, at most half the page, the list the rest,
// and keeps it as the window changes size until the operator moves the splitter.
void LevelTextPage::FitTable() {
    fitting_ = true;
    const int page = splitter_->height();
    const int table = std::min(table_->FullHeight(), page / 2);
    splitter_->setSizes({table, page - table});
}

void LevelTextPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (fitting_)
        FitTable();
}

void LevelTextPage::MarkLines(const FlightTemp& temp, const std::optional<Sounding>& flight) {
    for (const TempLineMark& mark : TempLineMarks(temp, flight)) {
        QListWidgetItem* item = list_->item(static_cast<int>(mark.line));
        if (!item)
            continue;
        marked_.push_back(mark.line);
        item->setBackground(mark.mismatch ? MismatchBackground : ProblemBackground);
        QStringList notes;
        for (const std::string& note : mark.notes)
            notes << FromUtf8(note);
        item->setToolTip(notes.join(QLatin1Char('\n')));
        if (mark.height && mark.p) {
            item->setData(HeightRole, *mark.height);
            item->setData(LabelRole, QStringLiteral("КН-04: %1 гПа").arg(*mark.p));
        }
    }
}

void LevelTextPage::LineDoubleClicked(QListWidgetItem* item) {
    const QVariant height = item->data(HeightRole);
    if (height.isValid())
        emit LevelRequested(height.toDouble(), item->data(LabelRole).toString());
}

} // namespace vkt
