/*
 * Decides which archive entries the table shows and in what order. Each setter stores its
 * criterion and invalidates the filter, upon which Qt asks filterAcceptsRow again for the source
 * rows; lessThan orders the rows by the values of the sort role.
 */
#include "ui/archive/archive_filter_model.h"

#include "archive/entry_columns.h"
#include "ui/archive/archive_table_model.h"

namespace vkt {

namespace {

bool Holds(const std::string& field, const QString& text) {
    return QString::fromStdString(field).contains(text, Qt::CaseInsensitive);
}

} // namespace

ArchiveFilterModel::ArchiveFilterModel(ArchiveTableModel& entries, QObject* parent)
    : QSortFilterProxyModel(parent), entries_(entries) {
    setSourceModel(&entries);
    setSortRole(ArchiveTableModel::SortRole);
}

void ArchiveFilterModel::SetText(const QString& text) {
    text_ = text.trimmed();
    invalidateFilter();
}

void ArchiveFilterModel::SetDateRange(std::optional<QDate> from, std::optional<QDate> to) {
    from_ = from;
    to_ = to;
    invalidateFilter();
}

bool ArchiveFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const ArchiveEntry& entry = entries_.Entry(sourceRow);
    // Both ends of the range belong to it, and either may be missing. A start later than the end
    // leaves no row.
    if (from_ || to_) {
        if (!entry.launch)
            return false;
        const QDate day(entry.launch->year, entry.launch->month, entry.launch->day);
        if ((from_ && day < *from_) || (to_ && day > *to_))
            return false;
    }
    if (text_.isEmpty())
        return true;
    const std::string station = entry.station ? std::to_string(entry.station->synopticIndex) : "";
    // Only the file name is searched, not its folders: in "/a/b.tae" the last slash is at 2, so
    // the name starts at 3. Without a slash, rfind gives npos, npos + 1 wraps to 0 and the whole
    // string is taken.
    return Holds(entry.mainFile.substr(entry.mainFile.rfind('/') + 1), text_) ||
           Holds(entry.groundSystem, text_) ||
           Holds(std::string(FlightKindName(entry.kind)), text_) ||
           Holds(FlightKindTitle(entry.kind), text_) || Holds(station, text_) ||
           Holds(entry.error, text_);
}

bool ArchiveFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(sortRole()), b = right.data(sortRole());
    // A missing value is less than a present one, and two missing values are equal, which keeps
    // the ordering consistent for the sort.
    if (!a.isValid() || !b.isValid())
        return !a.isValid() && b.isValid();
    // Compared as text, "10" would come before "9".
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double)
        return a.toDouble() < b.toDouble();
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive) < 0;
}

} // namespace vkt
