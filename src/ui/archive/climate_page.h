// The archive panel's page «Климат»: the climate of the flights the table shows, month by
// month. The month is chosen in a list (with its number of flights); the aerological
// diagram shows the month's mean temperature and dew point with bands of one standard
// deviation and the mean tropopause, a narrow chart beside it the mean wind speed with its
// band, and a line below the tropopause's and the strongest wind's means.
#pragma once

#ifndef Q_MOC_RUN
#include "archive/climatology.h"
#endif

#include <QWidget>

class QCustomPlot;
class QLabel;
class QListWidget;

namespace vkt {

class AerologicalDiagramView;

class ClimatePage : public QWidget {
    Q_OBJECT
public:
    explicit ClimatePage(QWidget* parent = nullptr);

    void SetClimatology(const Climatology& climatology);
    // 1 to 12.
    void ChooseMonth(int month);
    int ChosenMonth() const;

    AerologicalDiagramView& Diagram() const { return *diagram_; }
    QListWidget& Months() const { return *months_; }
    QLabel& Summary() const { return *summary_; }

private:
    void ShowMonth();
    void ShowWindSpeed(const MonthClimate& month);

    Climatology climatology_;
    Sounding mean_; // the diagram draws it
    QListWidget* months_;
    AerologicalDiagramView* diagram_;
    QCustomPlot* speed_;
    QLabel* summary_;
};

// "Январь" ... "Декабрь".
QString MonthName(int month);

// The month's mean profile as a sounding: the standard surfaces with a mean height and
// temperature, the mean dew point, humidity and wind (from the mean components).
Sounding MeanSounding(const MonthClimate& month);

} // namespace vkt
