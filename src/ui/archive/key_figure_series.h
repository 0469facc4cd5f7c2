// The archive panel's page «Ряды»: a time series of one key figure of the flights the
// table shows (first tropopause height, maximum wind, top height, CAPE, precipitable
// water), a point per flight and a line through the monthly means. A click on a point
// asks to open that flight.
#pragma once

#ifndef Q_MOC_RUN
#include "archive/archive_entry.h"
#endif

#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QCustomPlot;
class QCPGraph;

namespace vkt {

struct EntryColumn;

// The columns of the archive's table the page offers, in the list's order.
const std::vector<const EntryColumn*>& SeriesFigures();

class KeyFigureSeries : public QWidget {
    Q_OBJECT
public:
    explicit KeyFigureSeries(QWidget* parent = nullptr);

    void SetEntries(const std::vector<ArchiveEntry>& entries);
    void ChooseFigure(int index);

    QComboBox& Figure() const { return *figure_; }
    QCustomPlot& Plot() const { return *plot_; }
    // The flight of the point nearest to a pixel of the plot (within a few pixels).
    std::optional<ArchiveEntry> FlightAt(QPointF pixel) const;

signals:
    void OpenFlightRequested(const vkt::ArchiveEntry& entry);

private:
    void ShowFigure();

    std::vector<ArchiveEntry> entries_;
    std::vector<std::size_t> shown_; // the entry of each point, in the points' order
    QComboBox* figure_;
    QCustomPlot* plot_;
    QCPGraph* points_ = nullptr;
    QCPGraph* means_ = nullptr;
};

} // namespace vkt
