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

    // Either may be null.
    void SetAnalyses(const SoundingAnalysis* primary, const SoundingAnalysis* secondary);
    // What the copy button puts on the clipboard.
    QString Text() const { return text_; }
    QTableWidget& Table() const { return *table_; }

private:
    QTableWidget* table_ = nullptr;
    QLabel* method_ = nullptr;
    QString text_;
};

} // namespace vkt
