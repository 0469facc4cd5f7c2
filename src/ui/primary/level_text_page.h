// The pages "Первичный" and "Вторичный": above the flight's list box (lbPrim, lbSec) a
// line that sums up the check of the flight's КН-04 message ("КН-04: 2 расхождения")
// and, in a splitter with the list, the table of the message level by level. The
// message lines that hold a disagreement or an undecodable group are marked by colour,
// their tooltip naming each quantity with its coded and its flight value. A double click
// on a marked line or on a level of the table asks for that level on "Температура и
// Влажность".
#pragma once

#include "commands/flight_temp.h"
#include "ui/primary/level_list_box.h"

#include <QWidget>

#include <cstddef>
#include <optional>
#include <vector>

class QLabel;
class QListWidgetItem;
class QSplitter;

namespace vkt {

class TempCheckTableView;

class LevelTextPage : public QWidget {
    Q_OBJECT
public:
    explicit LevelTextPage(LevelListBox::Role role, QWidget* parent = nullptr);

    LevelListBox& List() { return *list_; }
    QLabel& Summary() { return *summary_; }
    TempCheckTableView& CheckTable() { return *table_; }
    QSplitter& Splitter() { return *splitter_; }

    // Marks the message's lines among those the list shows and fills the table; hides
    // the summary and the table when the flight has no message.
    void ShowTemp(const std::optional<FlightTemp>& temp, const std::optional<Sounding>& flight);

signals:
    void LevelRequested(double heightMetres, const QString& label);

private:
    void LineDoubleClicked(QListWidgetItem* item);

    void MarkLines(const FlightTemp& temp, const std::optional<Sounding>& flight);
    void FitTable();
    void resizeEvent(QResizeEvent* event) override;

    QLabel* summary_;
    TempCheckTableView* table_;
    LevelListBox* list_;
    QSplitter* splitter_;
    std::vector<std::size_t> marked_;
    bool fitting_ = false; // the table keeps the room its rows need until the operator
                           // moves the splitter
};

} // namespace vkt
