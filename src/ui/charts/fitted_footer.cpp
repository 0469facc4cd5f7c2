#include "ui/charts/fitted_footer.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace vkt {
namespace {

// The footer of a narrow chart (a check strip) in lines that fit its width: broken
// between the parts of the line, and between words where a part is too long itself.
QString WrappedToWidth(const QString& text, const QFontMetrics& metrics, int width) {
    const QString separator = QStringLiteral("  ·  ");
    QStringList lines;
    QString line;
    const auto add = [&](const QString& piece, const QString& joint) {
        const QString joined = line.isEmpty() ? piece : line + joint + piece;
        if (line.isEmpty() || metrics.horizontalAdvance(joined) <= width) {
            line = joined;
            return;
        }
        lines << line;
        line = piece;
    };
    for (const QString& part : text.split(separator)) {
        if (metrics.horizontalAdvance(part) <= width) {
            add(part, separator);
            continue;
        }
        const QStringList words = part.split(QLatin1Char(' '));
        add(words.front(), separator);
        for (qsizetype w = 1; w < words.size(); ++w)
            add(words[w], QStringLiteral(" "));
    }
    lines << line;
    return lines.join(QLatin1Char('\n'));
}

// The chart's font, smaller where a single word of the footer (the file name) would
// not fit the width.
QFont FooterFont(QFont font, const QString& footer, int width) {
    constexpr int kSmallest = 6; // points
    const QStringList words = footer.split(QLatin1Char(' '));
    const auto widest = [&words](const QFont& at) {
        int widest = 0;
        for (const QString& word : words)
            widest = std::max(widest, QFontMetrics(at).horizontalAdvance(word));
        return widest;
    };
    while (widest(font) > width && font.pointSize() > kSmallest)
        font.setPointSize(font.pointSize() - 1);
    return font;
}

} // namespace

FittedFooter FitFooter(const QString& footer, const QFont& chartFont, int width) {
    const QFont font = FooterFont(chartFont, footer, width);
    return {WrappedToWidth(footer, QFontMetrics(font), width), font};
}

} // namespace vkt
