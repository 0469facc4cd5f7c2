// The index panel beside the diagram: every value of the analysis of the primary flight
// (and of the secondary in a second column) with its unit, "—" with the analysis's note
// as the tooltip where a value could not be computed, the method line, and a button
// that copies the table as tab-separated text with units.
#pragma once

#include "analysis/sounding_analysis.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace vkt {

class IndexPanel : public QWidget {
    Q_OBJECT
public:
    explicit IndexPanel(QWidget* parent = nullptr);

    // Either may be null; the chosen parcel is cleared.
    void SetAnalyses(const SoundingAnalysis* primary, const SoundingAnalysis* secondary);
    // The parcel the operator lifted on the diagram, in a column "Выбранная частица";
    // null removes the column.
    void SetChosenParcel(const ParcelResult* parcel);
    // What the copy button puts on the clipboard.
    QString Text() const { return text_; }
    QTableWidget& Table() const { return *table_; }

private:
    void Fill();

    const SoundingAnalysis* primary_ = nullptr;
    const SoundingAnalysis* secondary_ = nullptr;
    const ParcelResult* chosen_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* method_ = nullptr;
    QString text_;
};

} // namespace vkt
