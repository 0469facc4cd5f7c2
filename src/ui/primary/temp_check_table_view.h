// The table of the КН-04 message on "Первичный": a row per decoded level with its coded
// values, the flight's values there, the differences and the verdict; rows that
// disagree dark red, groups that could not be decoded amber, levels not checked grey.
// A double click on a level asks for it on "Температура и Влажность".
#pragma once

#include "commands/temp_check_table.h"

#include <QTableWidget>

#include <vector>

namespace vkt {

class TempCheckTableView : public QTableWidget {
    Q_OBJECT
public:
    explicit TempCheckTableView(QWidget* parent = nullptr);

    // Replaces the rows when they differ from those shown; true when it did.
    bool ShowRows(const std::vector<TempTableRow>& rows);
    // The height that shows every row without scrolling.
    int FullHeight() const;

signals:
    void LevelRequested(double heightMetres, const QString& label);

private:
    void RowDoubleClicked(int row);

    std::vector<TempTableRow> shown_;
};

} // namespace vkt
