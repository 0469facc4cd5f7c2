// The page "Аэрологическая диаграмма": the diagram with its projection (remembered in the
// user's settings) and its range ("Тропосфера" or "Весь выпуск") chosen above it, the
// index panel and the hodograph beside it.
#pragma once

#include "analysis/flight_analyses.h"
#include "diagram/diagram_projection.h"

#include <QPointer>
#include <QWidget>

class QComboBox;

namespace vkt {

class AerologicalDiagramView;
class HodographView;
class IndexPanel;

class DiagramPage : public QWidget {
    Q_OBJECT
public:
    explicit DiagramPage(QWidget* parent = nullptr);

    // Draws a copy of the analyses the session holds now: the session may empty its own
    // while a command runs and a message box lets the page repaint.
    void ShowAnalyses(const FlightAnalyses& analyses);

    AerologicalDiagramView& Diagram() const { return *diagram_; }
    HodographView& Hodograph() const { return *hodograph_; }
    IndexPanel& Indices() const { return *indices_; }
    QComboBox& ProjectionChoice() const { return *projection_; }
    // "Тропосфера" or "Весь выпуск".
    QComboBox& RangeChoice() const { return *range_; }
    void EnlargeHodograph();

    // The projection the user last chose (the emagram when none).
    static DiagramProjection RememberedProjection();

private:
    void ChooseProjection(int index);
    void ChooseRange(int index);

    FlightAnalyses shown_;
    AerologicalDiagramView* diagram_ = nullptr;
    HodographView* hodograph_ = nullptr;
    QPointer<HodographView> enlarged_;
    IndexPanel* indices_ = nullptr;
    QComboBox* projection_ = nullptr;
    QComboBox* range_ = nullptr;
};

} // namespace vkt
