#include "ui/app/about_box.h"

#include "store/ground_system.h"
#include "version/vkt_version.h"

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

// Build-time settings (CMake cache variables): the project, and no address it lacks.
#ifndef VKT_ABOUT_PRODUCT
#define VKT_ABOUT_PRODUCT "Архив ЛОТ, 2026"
#endif
#ifndef VKT_ABOUT_MAKER
#define VKT_ABOUT_MAKER "Проект VKTArchive"
#endif
#ifndef VKT_ABOUT_EMAIL
#define VKT_ABOUT_EMAIL ""
#endif
#ifndef VKT_ABOUT_WEB
#define VKT_ABOUT_WEB ""
#endif

// The picture is compiled into the static library; its resources register here.
static void RegisterAboutResources() {
    Q_INIT_RESOURCE(about_box);
}

namespace vkt {
namespace {

constexpr int kLeftWidth = 111;
constexpr int kRightWidth = 256;
constexpr int kClientHeight = 163;
constexpr int kPictureWidth = 92;
constexpr int kPictureHeight = 118;
const QColor kBrown(152, 105, 53);
const QColor kCream(248, 231, 216);
const QColor kDarkRed(64, 0, 0);
const char* const kTagProperty = "Tag";

QFont PixelFont(int pixels, bool bold, bool underline = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void Paint(QWidget& widget, const QColor& background) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// The ground systems whose flights the viewer reads, as the flight dialogs name them.
QString GroundSystemsLine() {
    QString line;
    for (GroundSystem system : AllGroundSystems) {
        if (system != AllGroundSystems.front())
            line += QStringLiteral(", ");
        const std::string_view name = GroundSystemName(system);
        line += QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    return line;
}

QLabel* TextLabel(const QString& text, const QFont& font, const QColor& colour) {
    auto* label = new QLabel(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

AboutContacts AboutContacts::OfBuild() {
    return {QString::fromUtf8(VKT_ABOUT_EMAIL), QString::fromUtf8(VKT_ABOUT_WEB)};
}

TAboutBox::TAboutBox(QWidget* owner, LinkOpener openLink, AboutContacts contacts)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      openLink_(openLink ? std::move(openLink) : LinkOpener(&QDesktopServices::openUrl)),
      contacts_(std::move(contacts)) {
    RegisterAboutResources();
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Архив ЛОТ Vavazida"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    Paint(*this, kBrown);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildLeftPanel());
    layout->addWidget(BuildRightPanel());
    setFixedSize(kLeftWidth + kRightWidth, kClientHeight);
}

QString TAboutBox::Link(int tag) const {
    switch (tag) {
    case 1:
        return contacts_.email.isEmpty() ? QString() : QStringLiteral("mailto:") + contacts_.email;
    case 2:
        return contacts_.web;
    default:
        return {};
    }
}

QWidget* TAboutBox::BuildLeftPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("LeftPanel"));
    panel->setFixedWidth(kLeftWidth);
    Paint(*panel, kBrown);
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("Picture"));
    picture->setFixedSize(kPictureWidth, kPictureHeight);
    picture->setPixmap(
        QPixmap(QStringLiteral(":/about/about_picture.png"))
            .scaled(kPictureWidth, kPictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setAlignment(Qt::AlignCenter);
    auto* back = TextLabel(QStringLiteral("Возврат"), PixelFont(15, false, true), kCream);
    back->setObjectName(QStringLiteral("ReturnLabel"));
    back->setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 8, 0, 4);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addWidget(back, 0, Qt::AlignHCenter);
    for (QWidget* part : {static_cast<QWidget*>(panel), static_cast<QWidget*>(picture),
                          static_cast<QWidget*>(back)})
        part->installEventFilter(this);
    return panel;
}

QWidget* TAboutBox::BuildRightPanel() {
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("RightPanel"));
    panel->setFixedWidth(kRightWidth);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setToolTip(QStringLiteral("Наши координаты"));
    Paint(*panel, kCream);
    auto* product = TextLabel(QString::fromUtf8(VKT_ABOUT_PRODUCT), PixelFont(12, true), Qt::black);
    product->setObjectName(QStringLiteral("ProductLabel"));
    product->setWordWrap(true);
    auto* version = TextLabel(
        QStringLiteral("версия ") +
            QString::fromUtf8(ProgramVersion.data(), static_cast<qsizetype>(ProgramVersion.size())),
        PixelFont(12, true), Qt::black);
    version->setObjectName(QStringLiteral("VersionLabel"));
    auto* systems = TextLabel(GroundSystemsLine(), PixelFont(10, false), Qt::black);
    systems->setObjectName(QStringLiteral("SystemsLabel"));
    systems->setToolTip(QStringLiteral("Наземные системы, чьи выпуски читает программа"));
    auto* maker = TextLabel(QString::fromUtf8(VKT_ABOUT_MAKER), PixelFont(16, true), kDarkRed);
    maker->setObjectName(QStringLiteral("MakerLabel"));
    maker->setWordWrap(true);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 8, 6, 8);
    layout->addWidget(product);
    layout->addWidget(version);
    layout->addWidget(systems);
    layout->addStretch();
    layout->addWidget(maker);
    layout->addStretch();
    if (!contacts_.web.isEmpty())
        layout->addWidget(LinkLabel(contacts_.web, 2, QStringLiteral("Зеркало домашней страницы")));
    if (!contacts_.email.isEmpty())
        layout->addWidget(LinkLabel(contacts_.email, 1, QStringLiteral("e-mail")));
    for (QWidget* part : {static_cast<QWidget*>(panel), static_cast<QWidget*>(product),
                          static_cast<QWidget*>(version), static_cast<QWidget*>(systems),
                          static_cast<QWidget*>(maker)})
        part->installEventFilter(this);
    return panel;
}

QLabel* TAboutBox::LinkLabel(const QString& text, int tag, const QString& hint) {
    auto* label = TextLabel(text, PixelFont(12, false, true), Qt::blue);
    label->setObjectName(tag == 2 ? QStringLiteral("lbZELWWW") : QStringLiteral("lbZELMail"));
    label->setProperty(kTagProperty, tag);
    label->setToolTip(hint);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    return label;
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress)
        return QDialog::eventFilter(watched, event);
    const QVariant tag = watched->property(kTagProperty);
    if (tag.isValid())
        lbInternetClick(tag.toInt());
    else
        OKButtonClick();
    return true;
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* shown = screen()) // centred on the screen, not over the owner
        move(shown->availableGeometry().center() - rect().center());
}

void TAboutBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    OKButtonClick();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // Esc and Enter produce characters too; arrows and function keys produce none.
    if (event->text().isEmpty()) {
        event->ignore();
        return;
    }
    event->accept();
    OKButtonClick();
}

void TAboutBox::OKButtonClick() {
    accept();
}

void TAboutBox::lbInternetClick(int tag) {
    const QString link = Link(tag);
    if (link.isEmpty())
        return; // the box stays open
    openLink_(QUrl(link));
    OKButtonClick(); // whatever the opening reported
}

void About1Click(QWidget* owner) {
    TAboutBox box(owner);
    box.exec();
}

} // namespace vkt
