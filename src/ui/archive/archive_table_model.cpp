/*
 * Serves a vector of ArchiveEntry to Qt's views, one row per entry and one column per item of
 * EntryColumns. SetEntries swaps the whole vector inside a model reset, and the other methods only
 * read it. The same cell comes in two forms: text made from ShownValue for display, and the
 * column's own value under SortRole.
 */
#include "ui/archive/archive_table_model.h"

#include "archive/entry_columns.h"

#include <QBrush>
#include <QColor>

namespace vkt {

namespace {

// Seven significant digits: 1013.25 stays 1013.25, while 12345678 becomes 1.234568e+07. A value
// that is neither number nor text gives an empty string.
QString DisplayText(const EntryValue& value) {
    if (const auto* number = std::get_if<double>(&value))
        return QString::number(*number, 'g', 7);
    if (const auto* text = std::get_if<std::string>(&value))
        return QString::fromStdString(*text);
    return {};
}

// Numbers stay numbers here, so 9 sorts before 10; as texts they would sort the other way round.
QVariant SortValue(const EntryValue& value) {
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    if (const auto* text = std::get_if<std::string>(&value))
        return QString::fromStdString(*text);
    return {};
}

} // namespace

void ArchiveTableModel::SetEntries(std::vector<ArchiveEntry> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int ArchiveTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int ArchiveTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(EntryColumns().size());
}

QVariant ArchiveTableModel::data(const QModelIndex& index, int role) const {
    // Entry and the column lookup below index without a range check, so this test has to come
    // first.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const ArchiveEntry& entry = Entry(index.row());
    const EntryColumn& column = EntryColumns()[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(ShownValue(column, entry));
    case SortRole:
        return SortValue(column.value(entry));
    case Qt::ToolTipRole:
        return entry.error.empty() ? QString::fromStdString(entry.mainFile)
                                   : QString::fromStdString(entry.error);
    case Qt::ForegroundRole:
        return entry.error.empty() ? QVariant() : QBrush(QColor(0xB0, 0x00, 0x00));
    default:
        return {};
    }
}

QVariant ArchiveTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const std::string_view heading = EntryColumns()[static_cast<std::size_t>(section)].heading;
    // The length is passed along because a string_view need not end in a zero.
    return QString::fromUtf8(heading.data(), static_cast<qsizetype>(heading.size()));
}

} // namespace vkt
