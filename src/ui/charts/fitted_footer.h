// The footer line of a chart's picture (file, station, secondary) fitted to the width
// of the picture: on a narrow chart (a check strip) broken into lines between its parts,
// and between words where a part is too long itself, in a smaller font where a single
// word (the file name) would not fit.
#pragma once

#include <QFont>
#include <QString>

namespace vkt {

struct FittedFooter {
    QString text; // lines broken by '\n'
    QFont font;
};

FittedFooter FitFooter(const QString& footer, const QFont& chartFont, int width);

} // namespace vkt
