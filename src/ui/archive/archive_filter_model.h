// What the archive panel's table shows of the entries: the rows whose name, ground
// system, file kind, station or error text holds the filter text (letter case ignored),
// whose launch lies in the date range and in the launch hours, sorted by any column
// (numbers as numbers, missing values first).
#pragma once

#include <QDate>
#include <QSortFilterProxyModel>

#include <optional>
#include <set>

namespace vkt {

class ArchiveTableModel;

class ArchiveFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ArchiveFilterModel(ArchiveTableModel& entries, QObject* parent = nullptr);

    void SetText(const QString& text);
    // No range: every flight, dated or not; with a range, undated flights are left out.
    void SetDateRange(std::optional<QDate> from, std::optional<QDate> to);
    // Only the flights launched in those hours (the hour of the name's launch time, as the
    // climatology selects them); empty: every flight.
    void SetLaunchHours(std::set<int> hours);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    ArchiveTableModel& entries_;
    QString text_;
    std::optional<QDate> from_, to_;
    std::set<int> hours_;
};

} // namespace vkt
