/*
 * Builds the diagram page and keeps its parts in step. Flights come in through ShowAnalyses, which
 * stores its own copy and hands pointers into that copy to the index panel, the diagram, the
 * hodograph and, while there is one, the enlarged hodograph. The two choice boxes drive the
 * diagram by their item index, so the order of the items matters to the slots. A parcel chosen on
 * the diagram goes straight to the index panel by a signal.
 */
#include "ui/diagram/diagram_page.h"

#include "settings/configuration_file.h"
#include "ui/diagram/aerological_diagram_view.h"
#include "ui/diagram/hodograph_view.h"
#include "ui/diagram/index_panel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace vkt {
namespace {

const QString kProjectionKey = QStringLiteral("diagram/projection");

// The projection is the viewer's own setting, kept with the recent flights and geometry.
QSettings UserSettings() {
    // QSettings can be neither copied nor moved; the object is built directly in the caller's
    // place. Used as a temporary, it writes its changes out when the calling statement ends.
    return QSettings(QString::fromStdString(UserSettingsFile().string()), QSettings::IniFormat);
}

QString Title(DiagramProjection projection) {
    const std::string_view title = ProjectionTitle(projection);
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

// The pointer leads into the optional itself and is good only until that optional is assigned
// again or destroyed.
template <class Value> const Value* Pointer(const std::optional<Value>& value) {
    return value ? &*value : nullptr;
}

bool SameLevels(const std::optional<Sounding>& a, const std::optional<Sounding>& b) {
    return a.has_value() == b.has_value() && (!a || a->levels == b->levels);
}

} // namespace

DiagramProjection DiagramPage::RememberedProjection() {
    const QString key = UserSettings().value(kProjectionKey).toString();
    return ProjectionFromKey(key.toStdString()).value_or(DiagramProjection::Emagram);
}

DiagramPage::DiagramPage(QWidget* parent) : QWidget(parent) {
    // None of these gets a parent here: the splitters and the page's layout adopt them below, and
    // with that the page owns them.
    diagram_ = new AerologicalDiagramView;
    hodograph_ = new HodographView;
    indices_ = new IndexPanel;
    projection_ = new QComboBox;
    projection_->setObjectName(QStringLiteral("DiagramProjection"));
    for (DiagramProjection projection : AllDiagramProjections)
        projection_->addItem(Title(projection),
                             QString::fromUtf8(ProjectionKey(projection).data()));
    const DiagramProjection remembered = RememberedProjection();
    // The enum value serves as the item index, which holds only while AllDiagramProjections lists
    // the projections in the order of their values.
    projection_->setCurrentIndex(static_cast<int>(remembered));
    diagram_->SetProjection(remembered);
    // Connected only after the box is filled and set, so that building the page does not run the
    // slot and write the setting back.
    connect(projection_, &QComboBox::currentIndexChanged, this, &DiagramPage::ChooseProjection);
    range_ = new QComboBox;
    range_->setObjectName(QStringLiteral("DiagramRange"));
    range_->addItem(QStringLiteral("Тропосфера"));
    range_->addItem(QStringLiteral("Весь выпуск"));
    range_->setToolTip(
        QStringLiteral("Тропосфера: от 1050 до 100 гПа; весь выпуск: до его верхней точки"));
    // Adding the first item moves the index from -1 to 0, so connecting earlier would call
    // ChooseRange during construction.
    connect(range_, &QComboBox::currentIndexChanged, this, &DiagramPage::ChooseRange);
    connect(diagram_, &AerologicalDiagramView::ChosenParcelChanged, indices_,
            &IndexPanel::SetChosenParcel);
    auto* enlarge = new QPushButton(QStringLiteral("Годограф..."));
    enlarge->setObjectName(QStringLiteral("EnlargeHodograph"));
    connect(enlarge, &QPushButton::clicked, this, &DiagramPage::EnlargeHodograph);
    connect(hodograph_, &HodographView::EnlargeRequested, this, &DiagramPage::EnlargeHodograph);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Проекция:")));
    bar->addWidget(projection_);
    bar->addWidget(range_);
    bar->addStretch(1);
    bar->addWidget(enlarge);

    auto* side = new QSplitter(Qt::Vertical);
    side->addWidget(indices_);
    side->addWidget(hodograph_);
    side->setStretchFactor(0, 1);
    side->setStretchFactor(1, 0);
    side->setSizes({500, 240});
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(diagram_);
    split->addWidget(side);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setSizes({900, 300});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(bar);
    layout->addWidget(split, 1);
}

void DiagramPage::ShowAnalyses(const FlightAnalyses& analyses) {
    // A command that changed no flight (an export, the period request) keeps the zoom.
    if (SameLevels(analyses.primarySounding, shown_.primarySounding) &&
        SameLevels(analyses.secondarySounding, shown_.secondarySounding))
        return;
    // The pointers taken below lead into this member, so the copy has to come first and the
    // receivers are told anew after it.
    shown_ = analyses;
    const Sounding* primary = Pointer(shown_.primarySounding);
    const Sounding* secondary = Pointer(shown_.secondarySounding);
    // A flight that read no level has no values to show; the panel before the diagram,
    // whose new content tells the panel that no parcel is chosen.
    indices_->SetAnalyses(HasLevels(shown_.primarySounding) ? Pointer(shown_.primary) : nullptr,
                          HasLevels(shown_.secondarySounding) ? Pointer(shown_.secondary)
                                                              : nullptr);
    diagram_->SetContent({primary, secondary, Pointer(shown_.primary)});
    hodograph_->SetSoundings(primary, secondary);
    // The QPointer turns null by itself when the enlarged view is destroyed, so a view already
    // gone is not touched.
    if (enlarged_)
        enlarged_->SetSoundings(primary, secondary);
}

void DiagramPage::EnlargeHodograph() {
    enlarged_ = ShowEnlargedHodograph(this, *hodograph_);
}

void DiagramPage::ChooseRange(int index) {
    diagram_->SetRange(index == 1 ? DiagramRange::WholeFlight : DiagramRange::Troposphere);
}

void DiagramPage::ChooseProjection(int index) {
    // A combo box without a current item reports -1, which as an unsigned index would lie far
    // beyond the array.
    if (index < 0 || index >= static_cast<int>(AllDiagramProjections.size()))
        return;
    const DiagramProjection projection = AllDiagramProjections[static_cast<std::size_t>(index)];
    diagram_->SetProjection(projection);
    UserSettings().setValue(kProjectionKey, QString::fromUtf8(ProjectionKey(projection).data()));
}

} // namespace vkt
