// The archive's entries as a table for the archive panel: one row per flight, one column
// per entry field (EntryColumns), numbers as numbers for sorting, a damaged flight's row
// in red with its error text as the tooltip.
#pragma once

#ifndef Q_MOC_RUN // moc does not parse the standard library headers these include
#include "archive/archive_entry.h"
#endif

#include <QAbstractTableModel>

#include <vector>

namespace vkt {

class ArchiveTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The value a column sorts by: a number, a text, or none (sorted first).
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void SetEntries(std::vector<ArchiveEntry> entries);
    const std::vector<ArchiveEntry>& Entries() const { return entries_; }
    const ArchiveEntry& Entry(int row) const { return entries_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ArchiveEntry> entries_;
};

} // namespace vkt
