// A series' caption from the catalogue as the window shows it (legend, editor, copied data).
#pragma once

#include "charts/series.h"
#include "charts/series_caption.h"

#include <QString>

namespace vkt {

inline QString CaptionOf(const ChartSeries& series) {
    const std::string_view caption = SeriesCaption(series.Name());
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

} // namespace vkt
