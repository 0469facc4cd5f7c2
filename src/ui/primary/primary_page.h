// The page "Первичный": above the list box lbPrim a line that sums up the check of the
// primary flight's КН-04 message ("КН-04: 2 расхождения"); the message lines that hold a
// disagreement or an undecodable group are marked by colour, their tooltip naming each
// quantity with its coded and its flight value. A double click on a marked line asks for
// its level on "Температура и Влажность".
#pragma once

#include "commands/flight_temp.h"

#include <QWidget>

#include <cstddef>
#include <optional>
#include <vector>

class QLabel;
class QListWidgetItem;

namespace vkt {

class LevelListBox;

class PrimaryPage : public QWidget {
    Q_OBJECT
public:
    explicit PrimaryPage(QWidget* parent = nullptr);

    LevelListBox& List() { return *list_; }
    QLabel& Summary() { return *summary_; }

    // Marks the message's lines among those the list shows; hides the summary when the
    // flight has no message.
    void ShowTemp(const std::optional<FlightTemp>& temp, const std::optional<Sounding>& flight);

signals:
    void LevelRequested(double heightMetres, const QString& label);

private:
    void LineDoubleClicked(QListWidgetItem* item);

    QLabel* summary_;
    LevelListBox* list_;
    std::vector<std::size_t> marked_;
};

} // namespace vkt
