/*
 * Builds a modal dialog that edits one chart live: a change takes effect as soon as its control
 * reports it, and closing does not take it back. The controls call apply methods or lambdas, which
 * write to the catalogue's definition or series look, or straight to the chart widget, and end in
 * Redraw. ShowAxis and ShowSeries go the other way and fill the controls from the catalogue. Both
 * directions share showing_, which keeps a fill from being taken for an edit. axisIds_ and
 * seriesNames_ translate rows into axes and series, so they must stay parallel to their lists.
 */
#include "ui/charts/chart_editor.h"
#include "ui/charts/series_caption_text.h"

#include "ui/charts/chart_style.h"
#include "ui/charts/chart_widget.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vkt {

namespace {

// Indexed by the numeric value of AxisId, so the order here must follow that enum. The strings are
// narrow literals and are decoded with fromUtf8.
constexpr const char* kAxisNames[AxisCount] = {
    "Нижняя", "Верхняя", "Левая", "Правая", "Дополнительная 0", "Дополнительная 1", "Глубина",
};

struct LineChoice {
    const char* text;
    LineStyle style;
};
// The position in this table is also the row in the line combo box: ShowSeries looks up a row by
// style and ApplySeries indexes the table with the current row. Reorder or extend the choices here
// and both follow.
const LineChoice kLineChoices[] = {
    {"Сплошная", LineStyle::Solid},
    {"Точки", LineStyle::Dotted},
    {"Штрихи", LineStyle::Dashed},
    {"Нет", LineStyle::None},
};

struct MarkerChoice {
    const char* text;
    MarkerShape shape;
};
// Tied to the rows of the marker combo box in the same way as the line choices.
const MarkerChoice kMarkerChoices[] = {
    {"Нет", MarkerShape::None},
    {"Квадрат", MarkerShape::Square},
    {"Круг", MarkerShape::Circle},
    {"Ромб", MarkerShape::Diamond},
};

// Maps a tab index to its EditorPage for CurrentPage. The entries must stay in the order in which
// the constructor adds the tabs.
constexpr int kPageOrder[] = {
    static_cast<int>(EditorPage::Chart),  static_cast<int>(EditorPage::Legend),
    static_cast<int>(EditorPage::Axes),   static_cast<int>(EditorPage::Series),
    static_cast<int>(EditorPage::Titles), static_cast<int>(EditorPage::Panel),
};

QDoubleSpinBox* RangeBox() {
    auto* box = new QDoubleSpinBox;
    // The defaults of a QDoubleSpinBox, 0 to 99.99 with two decimals, would clamp negative and
    // large axis ends.
    box->setRange(-1e9, 1e9);
    box->setDecimals(3);
    return box;
}

QSpinBox* PixelBox(int minimum, int maximum) {
    auto* box = new QSpinBox;
    box->setRange(minimum, maximum);
    return box;
}

} // namespace

ColourButton::ColourButton(std::function<void(Colour)> changed) : changed_(std::move(changed)) {
    setMinimumWidth(80);
    connect(this, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(ToQColor(colour_), this);
        // A cancelled colour dialog returns an invalid colour, and the button then keeps its own.
        // The mask drops the alpha byte that rgb() puts on top: 0xFFFF8000 becomes 0xFF8000.
        if (chosen.isValid())
            SetColour(static_cast<Colour>(chosen.rgb() & 0xFFFFFF));
    });
}

// Sets the colour without calling changed_, so the pages can fill a button from the model without
// setting off an edit. A pick by the user goes through SetColour, which does call it.
void ColourButton::Show(Colour colour) {
    colour_ = colour;
    setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid #606060; min-height: 20px")
            .arg(ToQColor(colour).name()));
}

void ColourButton::SetColour(Colour colour) {
    Show(colour);
    changed_(colour);
}

ChartEditor::ChartEditor(QWidget* owner, SeriesCatalogue& catalogue, ChartId chartId,
                         ChartWidget* chart, std::function<void()> redraw)
    : QDialog(owner), catalogue_(catalogue), chartId_(chartId), chart_(chart),
      redraw_(std::move(redraw)) {
    setObjectName(QStringLiteral("ChartEditor"));
    setModal(true);
    pages_ = new QTabWidget;
    pages_->setObjectName(QStringLiteral("pages"));
    // Each builder reads the definition while it fills its page, so the catalogue and chart
    // members must be set before this point; the initialiser list does that. The tab widget takes
    // ownership of the pages.
    pages_->addTab(BuildChartPage(), QStringLiteral("Диаграмма"));
    pages_->addTab(BuildLegendPage(), QStringLiteral("Легенда"));
    pages_->addTab(BuildAxesPage(), QStringLiteral("Оси"));
    pages_->addTab(BuildSeriesPage(), QStringLiteral("Серии"));
    pages_->addTab(BuildTitlesPage(), QStringLiteral("Заголовки"));
    pages_->addTab(BuildPanelPage(), QStringLiteral("Панель"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
    // The Close button has the reject role, so its signal is rejected. It is tied to accept
    // because there is nothing to discard: the edits have been applied already.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
    resize(580, 420);
}

// Looks the chart up at each call and returns a reference, so an assignment through it changes the
// catalogue itself and not a copy held by the dialog.
ChartDefinition& ChartEditor::Definition() {
    return catalogue_.Chart(chartId_);
}

// The widget is absent for a chart that is not a ChartWidget, and the callback may be empty, so
// each is tested by itself. Replot comes first, then the owner's own refresh.
void ChartEditor::Redraw() {
    if (chart_)
        chart_->Replot();
    if (redraw_)
        redraw_();
}

QWidget* ChartEditor::BuildChartPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    // Takes the edit as a function, so that the three background controls share one sequence:
    // change the definition, let the widget take over the new look, then redraw. Reversing the
    // steps would draw the old background.
    auto apply = [this](auto change) {
        change(Definition().background);
        if (chart_)
            chart_->ApplyChartLook();
        Redraw();
    };
    auto* start =
        new ColourButton([apply](Colour c) { apply([c](BackgroundGradient& g) { g.start = c; }); });
    auto* end =
        new ColourButton([apply](Colour c) { apply([c](BackgroundGradient& g) { g.end = c; }); });
    start->setObjectName(QStringLiteral("backgroundStart"));
    end->setObjectName(QStringLiteral("backgroundEnd"));
    start->Show(Definition().background.start);
    end->Show(Definition().background.end);
    auto* direction = new QComboBox;
    direction->addItems({QStringLiteral("Снизу вверх"), QStringLiteral("Слева направо")});
    direction->setCurrentIndex(
        Definition().background.direction == GradientDirection::BottomToTop ? 0 : 1);
    // Connected after setCurrentIndex, so that choosing the initial entry does not count as an
    // edit.
    connect(direction, &QComboBox::currentIndexChanged, this, [apply](int index) {
        apply([index](BackgroundGradient& g) {
            g.direction =
                index == 0 ? GradientDirection::BottomToTop : GradientDirection::LeftToRight;
        });
    });
    form->addRow(QStringLiteral("Фон: начальный цвет"), start);
    form->addRow(QStringLiteral("Фон: конечный цвет"), end);
    form->addRow(QStringLiteral("Градиент"), direction);
    return page;
}

QWidget* ChartEditor::BuildLegendPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    auto* shown = new QCheckBox(QStringLiteral("Показывать легенду"));
    shown->setObjectName(QStringLiteral("legendShown"));
    shown->setChecked(Definition().legend.visible);
    auto applyLegend = [this] {
        if (chart_)
            chart_->ApplyChartLook();
        Redraw();
    };
    // The check box got its state before this connection, so opening the page does not rewrite the
    // legend. The flag is stored first because ApplyChartLook is what brings the definition to the
    // widget.
    connect(shown, &QCheckBox::toggled, this, [this, applyLegend](bool on) {
        Definition().legend.visible = on;
        applyLegend();
    });
    auto* box = new ColourButton([this, applyLegend](Colour c) {
        Definition().legend.box = c;
        applyLegend();
    });
    auto* frame = new ColourButton([this, applyLegend](Colour c) {
        Definition().legend.frame = c;
        applyLegend();
    });
    box->Show(Definition().legend.box);
    frame->Show(Definition().legend.frame);
    form->addRow(shown);
    form->addRow(QStringLiteral("Цвет поля"), box);
    form->addRow(QStringLiteral("Цвет рамки"), frame);
    return page;
}

QWidget* ChartEditor::BuildAxesPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    axisChoice_ = new QComboBox;
    axisChoice_->setObjectName(QStringLiteral("axisChoice"));
    for (int i = 0; i < AxisCount; ++i) {
        const auto id = static_cast<AxisId>(i);
        const bool custom = id == AxisId::Custom0 || id == AxisId::Custom1;
        const bool depth = id == AxisId::Depth;
        // An extra axis is offered only if it has a title, and the depth axis only for a 3D chart.
        if ((custom && Definition().Axis(id).title.empty()) || (depth && !Definition().view3D))
            continue;
        // Because axes can be skipped, a row number is not an axis number. With both extra axes
        // left out of a 3D chart, row 4 stands for i = 6, and this list is what records that.
        axisIds_.push_back(id);
        const std::string& title = Definition().Axis(id).title;
        axisChoice_->addItem(
            QString::fromUtf8(kAxisNames[i]) +
            (title.empty() ? QString() : " (" + QString::fromStdString(title) + ")"));
    }
    axisVisible_ = new QCheckBox(QStringLiteral("Видимая"));
    axisTitle_ = new QLineEdit;
    axisTitle_->setObjectName(QStringLiteral("axisTitle"));
    axisColour_ = new ColourButton([this](Colour) { ApplyAxis(); });
    axisColour_->setObjectName(QStringLiteral("axisColour"));
    axisAutomatic_ = new QCheckBox(QStringLiteral("Автоматически"));
    axisAutomatic_->setObjectName(QStringLiteral("axisAutomatic"));
    axisMinimum_ = RangeBox();
    axisMinimum_->setObjectName(QStringLiteral("axisMinimum"));
    axisMaximum_ = RangeBox();
    axisMaximum_->setObjectName(QStringLiteral("axisMaximum"));
    axisGrid_ = new QCheckBox(QStringLiteral("Сетка"));
    form->addRow(QStringLiteral("Ось"), axisChoice_);
    form->addRow(axisVisible_);
    form->addRow(QStringLiteral("Заголовок"), axisTitle_);
    form->addRow(QStringLiteral("Цвет"), axisColour_);
    form->addRow(QStringLiteral("Диапазон"), axisAutomatic_);
    form->addRow(QStringLiteral("Минимум"), axisMinimum_);
    form->addRow(QStringLiteral("Максимум"), axisMaximum_);
    form->addRow(axisGrid_);
    // Connected after the combo box is filled: adding the first item changes the current index,
    // and ShowAxis would then run on controls that do not exist yet.
    connect(axisChoice_, &QComboBox::currentIndexChanged, this, &ChartEditor::ShowAxis);
    for (QCheckBox* box : {axisVisible_, axisAutomatic_, axisGrid_})
        connect(box, &QCheckBox::toggled, this, &ChartEditor::ApplyAxis);
    // textEdited reports typing but not setText, unlike the toggled and valueChanged signals here,
    // which also fire when ShowAxis fills the controls.
    connect(axisTitle_, &QLineEdit::textEdited, this, &ChartEditor::ApplyAxis);
    for (QDoubleSpinBox* box : {axisMinimum_, axisMaximum_})
        connect(box, &QDoubleSpinBox::valueChanged, this, &ChartEditor::ApplyAxis);
    // The first fill is called by hand, since the selection of row 0 happened before the
    // connection. The other controls are connected by now, so it relies on showing_.
    ShowAxis();
    return page;
}

AxisId ChartEditor::ChosenAxis() const {
    const int index = axisChoice_->currentIndex();
    // The index is -1 when nothing is selected; the bottom axis then stands in, which keeps the
    // lookup within axisIds_.
    return index >= 0 ? axisIds_[static_cast<std::size_t>(index)] : AxisId::Bottom;
}

void ChartEditor::ShowAxis() {
    // Setting a control emits its change signal. Without this flag the first setter would run
    // ApplyAxis and write the remaining controls, still showing the previous axis, into the newly
    // chosen one.
    showing_ = true;
    const AxisDefinition& axis = Definition().Axis(ChosenAxis());
    axisVisible_->setChecked(axis.visible);
    axisTitle_->setText(QString::fromStdString(axis.title));
    // The line colour comes first, then the label colour, then black. The result is kept so that
    // ApplyAxis can tell a colour the user picked from one that was merely displayed.
    shownAxisColour_ = axis.lineColour.value_or(axis.labelColour.value_or(colours::Black));
    axisColour_->Show(shownAxisColour_);
    axisAutomatic_->setChecked(axis.Automatic());
    const QCPAxis* drawn = chart_ ? chart_->AxisOf(ChosenAxis()) : nullptr;
    // A fixed end is shown as stored; a free one shows the end now drawn, or 0 without a drawn
    // axis. Clearing the automatic box thus starts the fixed range from the ends shown here.
    axisMinimum_->setValue(axis.fixedMinimum.value_or(drawn ? drawn->range().lower : 0));
    axisMaximum_->setValue(axis.fixedMaximum.value_or(drawn ? drawn->range().upper : 0));
    axisMinimum_->setEnabled(!axis.Automatic());
    axisMaximum_->setEnabled(!axis.Automatic());
    axisGrid_->setChecked(axis.grid);
    showing_ = false;
}

void ChartEditor::ApplyAxis() {
    if (showing_)
        return;
    AxisDefinition& axis = Definition().Axis(ChosenAxis());
    // A copy, taken before the edits, because axis is a reference into the catalogue and would
    // otherwise compare equal to itself further down.
    const AxisDefinition before = axis;
    axis.visible = axisVisible_->isChecked();
    axis.title = axisTitle_->text().toStdString();
    // A colour chosen here colours the line, labels and title alike; until one is chosen
    // each keeps its own.
    const bool colourChosen = axisColour_->Value() != shownAxisColour_;
    if (colourChosen)
        axis.lineColour = axis.labelColour = axis.titleColour = axisColour_->Value();
    axis.grid = axisGrid_->isChecked();
    if (axisAutomatic_->isChecked())
        axis.SetAutomatic();
    else
        axis.SetFixedRange(std::min(axisMinimum_->value(), axisMaximum_->value()),
                           std::max(axisMinimum_->value(), axisMaximum_->value()));
    axisMinimum_->setEnabled(!axis.Automatic());
    axisMaximum_->setEnabled(!axis.Automatic());
    // The definition is changed in either case; the widget is touched only if it exists and has
    // this axis.
    if (chart_ && chart_->AxisOf(ChosenAxis())) {
        chart_->ApplyAxisLook(ChosenAxis(), colourChosen);
        // A new range or visibility shows the automatic ranges with the fixed ends as now
        // set; a new title, colour or grid leaves the operator's zoom.
        const bool rescale = before.visible != axis.visible ||
                             before.fixedMinimum != axis.fixedMinimum ||
                             before.fixedMaximum != axis.fixedMaximum;
        if (rescale)
            chart_->UndoZoom();
    }
    Redraw();
}

QWidget* ChartEditor::BuildSeriesPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    seriesList_ = new QListWidget;
    seriesList_->setObjectName(QStringLiteral("seriesList"));
    for (const ChartSeries* series : catalogue_.SeriesOfChart(chartId_)) {
        // Rows are kept as names and resolved through the catalogue at each use, so the dialog
        // holds no series pointers between events.
        seriesNames_.push_back(series->Name());
        auto* item = new QListWidgetItem(CaptionOf(*series), seriesList_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Without a chart widget there is no visibility to ask for, and the series are listed as
        // checked.
        const bool shown = !chart_ || chart_->SeriesShown(*series);
        item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(seriesList_);
    auto* form = new QFormLayout;
    seriesColour_ = new ColourButton([this](Colour) { ApplySeries(); });
    seriesColour_->setObjectName(QStringLiteral("seriesColour"));
    lineStyle_ = new QComboBox;
    lineStyle_->setObjectName(QStringLiteral("lineStyle"));
    for (const LineChoice& choice : kLineChoices)
        lineStyle_->addItem(QString::fromUtf8(choice.text));
    lineWidth_ = PixelBox(1, 10);
    lineWidth_->setObjectName(QStringLiteral("lineWidth"));
    markerShape_ = new QComboBox;
    markerShape_->setObjectName(QStringLiteral("markerShape"));
    for (const MarkerChoice& choice : kMarkerChoices)
        markerShape_->addItem(QString::fromUtf8(choice.text));
    markerWidth_ = PixelBox(0, 20);
    markerHeight_ = PixelBox(0, 20);
    form->addRow(QStringLiteral("Цвет"), seriesColour_);
    form->addRow(QStringLiteral("Линия"), lineStyle_);
    form->addRow(QStringLiteral("Толщина линии"), lineWidth_);
    form->addRow(QStringLiteral("Маркер"), markerShape_);
    form->addRow(QStringLiteral("Ширина маркера"), markerWidth_);
    form->addRow(QStringLiteral("Высота маркера"), markerHeight_);
    layout->addLayout(form);
    // Connected after the list is filled, because setting a check state emits itemChanged and
    // would apply a look before one has been loaded.
    connect(seriesList_, &QListWidget::currentRowChanged, this, &ChartEditor::ShowSeries);
    connect(seriesList_, &QListWidget::itemChanged, this, [this] { ApplySeries(); });
    for (QComboBox* box : {lineStyle_, markerShape_})
        connect(box, &QComboBox::currentIndexChanged, this, &ChartEditor::ApplySeries);
    for (QSpinBox* box : {lineWidth_, markerWidth_, markerHeight_})
        connect(box, &QSpinBox::valueChanged, this, &ChartEditor::ApplySeries);
    if (!seriesNames_.empty())
        seriesList_->setCurrentRow(0);
    return page;
}

// Returns null when no row is selected or when the catalogue no longer finds the name; the callers
// test for it.
ChartSeries* ChartEditor::ChosenSeries() const {
    const int row = seriesList_->currentRow();
    if (row < 0 || row >= static_cast<int>(seriesNames_.size()))
        return nullptr;
    return catalogue_.FindSeries(seriesNames_[static_cast<std::size_t>(row)]);
}

void ChartEditor::ShowSeries() {
    const ChartSeries* series = ChosenSeries();
    if (!series)
        return;
    // Guards the setters below as in ShowAxis: a half-filled page must not be written to the
    // series just selected.
    showing_ = true;
    const SeriesLook& look = series->Look();
    seriesColour_->Show(look.colour);
    // A series whose kind draws no line is shown as having none, whatever style its look stores.
    // The marker loop below treats shapes the same way.
    for (int i = 0; i < lineStyle_->count(); ++i)
        if (kLineChoices[i].style ==
            (DrawsLine(look.kind, look.line) ? look.line.style : LineStyle::None))
            lineStyle_->setCurrentIndex(i);
    lineWidth_->setValue(look.kind == SeriesKind::ErrorBars ? look.errorBar.penWidth
                                                            : look.line.width);
    for (int i = 0; i < markerShape_->count(); ++i)
        if (kMarkerChoices[i].shape == (DrawsMarkers(look) ? look.marker.shape : MarkerShape::None))
            markerShape_->setCurrentIndex(i);
    markerWidth_->setValue(look.marker.halfWidth);
    markerHeight_->setValue(look.marker.halfHeight);
    showing_ = false;
}

void ChartEditor::ApplySeries() {
    ChartSeries* series = ChosenSeries();
    if (showing_ || !series)
        return;
    // Works on a copy, so the series gets the complete new look in a single SetLook call once the
    // kind has been settled too.
    SeriesLook look = series->Look();
    look.colour = seriesColour_->Value();
    look.line.style = kLineChoices[lineStyle_->currentIndex()].style;
    // The width of error bars is that of their bars.
    (look.kind == SeriesKind::ErrorBars ? look.errorBar.penWidth : look.line.width) =
        lineWidth_->value();
    look.marker.shape = kMarkerChoices[markerShape_->currentIndex()].shape;
    look.marker.halfWidth = markerWidth_->value();
    look.marker.halfHeight = markerHeight_->value();
    // A line or points series becomes whatever its line and markers now draw.
    if (look.kind == SeriesKind::Line || look.kind == SeriesKind::Points ||
        look.kind == SeriesKind::LineWithMarkers || look.kind == SeriesKind::FastLine) {
        // A solid line with a square marker gives LineWithMarkers, a square without a line gives
        // Points, and both set to none gives Line. A FastLine series edited here becomes one of
        // these three. Other kinds, such as error bars, keep theirs.
        const bool line = look.line.style != LineStyle::None;
        const bool markers = look.marker.shape != MarkerShape::None;
        look.kind = line && markers ? SeriesKind::LineWithMarkers
                    : markers       ? SeriesKind::Points
                                    : SeriesKind::Line;
    }
    series->SetLook(look);
    // Goes through the whole list and not just the current series, because itemChanged also ends
    // here: the check box that was toggled may belong to a row that is not selected.
    for (int row = 0; row < seriesList_->count(); ++row) {
        ChartSeries* one = catalogue_.FindSeries(seriesNames_[static_cast<std::size_t>(row)]);
        if (chart_ && one) {
            chart_->ApplySeriesLook(*one);
            chart_->ShowSeries(*one, seriesList_->item(row)->checkState() == Qt::Checked);
        }
    }
    Redraw();
}

QWidget* ChartEditor::BuildTitlesPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    titleShown_ = new QCheckBox(QStringLiteral("Показывать заголовок"));
    titleShown_->setObjectName(QStringLiteral("titleShown"));
    titleText_ = new QLineEdit(QString::fromStdString(Definition().hint));
    titleText_->setObjectName(QStringLiteral("titleText"));
    footerShown_ = new QCheckBox(QStringLiteral("Показывать подпись"));
    footerShown_->setObjectName(QStringLiteral("footerShown"));
    footerText_ = new QLineEdit;
    footerText_->setObjectName(QStringLiteral("footerText"));
    // The states are set before the signals are connected; otherwise the first setChecked would
    // run ApplyTitles and store the footer flag from a box not yet filled.
    titleShown_->setChecked(Definition().titleShown);
    footerShown_->setChecked(Definition().footerShown);
    form->addRow(titleShown_);
    form->addRow(QStringLiteral("Заголовок"), titleText_);
    form->addRow(footerShown_);
    form->addRow(QStringLiteral("Подпись"), footerText_);
    for (QCheckBox* box : {titleShown_, footerShown_})
        connect(box, &QCheckBox::toggled, this, &ChartEditor::ApplyTitles);
    for (QLineEdit* edit : {titleText_, footerText_})
        connect(edit, &QLineEdit::textEdited, this, &ChartEditor::ApplyTitles);
    return page;
}

// The definition takes the two flags, while the texts go to the chart widget. Hiding passes an
// empty string but leaves the edit field alone, so showing the title again brings back the text
// typed there.
void ChartEditor::ApplyTitles() {
    Definition().titleShown = titleShown_->isChecked();
    Definition().footerShown = footerShown_->isChecked();
    if (chart_) {
        chart_->SetText(ChartWidget::TextPlace::Title,
                        titleShown_->isChecked() ? titleText_->text() : QString());
        chart_->SetText(ChartWidget::TextPlace::Footer,
                        footerShown_->isChecked() ? footerText_->text() : QString());
    }
    Redraw();
}

QWidget* ChartEditor::BuildPanelPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    // This colour is handed to the chart widget and not stored in the definition, so without a
    // widget a pick leads to nothing more than a redraw.
    auto* area = new ColourButton([this](Colour c) {
        if (chart_)
            chart_->SetPlotAreaColour(c);
        Redraw();
    });
    area->setObjectName(QStringLiteral("plotAreaColour"));
    area->Show(colours::White);
    auto* margin = PixelBox(0, 200);
    // Set before the connection below, so that showing the stored margin does not write it back.
    // The box accepts 0 to 200 pixels.
    margin->setValue(Definition().rightMargin);
    connect(margin, &QSpinBox::valueChanged, this, [this](int pixels) {
        Definition().rightMargin = pixels;
        if (chart_)
            chart_->ApplyChartLook();
        Redraw();
    });
    form->addRow(QStringLiteral("Цвет области построения"), area);
    form->addRow(QStringLiteral("Отступ справа, пикс."), margin);
    return page;
}

void ChartEditor::ShowPart(const ChartPart& part) {
    const EditorPage page = PageForPart(part.kind);
    pages_->setCurrentIndex(static_cast<int>(page));
    if (page != EditorPage::Series)
        return;
    // Selecting the matching row also loads that series through ShowSeries. If no name matches,
    // the row selected when the page was built stays.
    for (std::size_t row = 0; row < seriesNames_.size(); ++row)
        if (seriesNames_[row] == part.series)
            seriesList_->setCurrentRow(static_cast<int>(row));
}

EditorPage ChartEditor::CurrentPage() const {
    return static_cast<EditorPage>(kPageOrder[pages_->currentIndex()]);
}

// Empty when no series is selected or found.
std::string ChartEditor::CurrentSeries() const {
    const ChartSeries* series = ChosenSeries();
    return series ? series->Name() : std::string();
}

void ShowChartEditor(QWidget* owner, SeriesCatalogue& catalogue, ChartId chartId,
                     ChartWidget* chart, const ChartPart& part, const QString& caption,
                     const QString& hint, std::function<void()> redraw) {
    // The editor lives on the stack and exec() blocks until it is closed, so the catalogue, the
    // chart and whatever redraw refers to must last only as long as this call. The starting part
    // is chosen before exec(), so the dialog opens on the right page.
    ChartEditor editor(owner, catalogue, chartId, chart, std::move(redraw));
    editor.setWindowTitle(caption);
    if (!hint.isEmpty())
        editor.setToolTip(hint);
    editor.ShowPart(part);
    editor.exec();
}

} // namespace vkt
