/*
 * Shows a list of warnings as the text of one label, a line for each, and takes the label away
 * when the list is empty.
 */
#include "ui/app/warning_banner.h"

#include <QStringList>

namespace vkt {

WarningBanner::WarningBanner(QWidget* parent) : QLabel(parent) {
    // The style sheet below selects the label by this name, so both must change together.
    setObjectName(QStringLiteral("WarningBanner"));
    setWordWrap(true);
    // Plain text keeps a "<" in a warning from being read as markup.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setMargin(6);
    // The colours of a caution, readable on light and dark styles alike.
    setStyleSheet(QStringLiteral(
        "QLabel#WarningBanner { background: #fff3c4; color: #5c4400; border-bottom: 1px solid "
        "#d9b44a; }"));
    hide();
}

void WarningBanner::ShowWarnings(const std::vector<std::string>& warnings) {
    QStringList lines;
    for (const std::string& warning : warnings)
        lines << QString::fromStdString(warning);
    setText(lines.join(QLatin1Char('\n')));
    setVisible(!lines.isEmpty());
}

} // namespace vkt
