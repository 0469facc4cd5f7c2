/*
 * Draws a time section of the flights: temperature or humidity as a colour fill with contour
 * lines, and over it the tropopause and wind barbs. SetEntries, SetQuantity, SetAxis and a resize
 * each end in Rebuild, which derives columns_, gapDays_, samples_ and fill_ from entries_;
 * painting only reads these. ValueAt interpolates first vertically within a flight, then in time
 * between two flights, and the fill and the contours share its results. YOf and VerticalAt are
 * inverses of each other and must be changed together. TimeSectionPage connects two combo boxes to
 * the section.
 */
#include "ui/archive/time_section_view.h"

#include "analysis/column.h"
#include "archive/standard_surfaces.h"
#include "ui/diagram/wind_barb_drawing.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vkt {

namespace {

// Margins in pixels around the plot. PaintAxes writes into the left and bottom ones, where a
// vertical label has kLeft - 8 = 56 pixels of width.
constexpr int kLeft = 64, kRight = 16, kTop = 12, kBottom = 36;
constexpr int kSampleStep = 2;           // pixels per sample of the fill
constexpr double kBottomPressure = 1050; // hPa
constexpr double kTopPressure = 10;      // hPa
constexpr double kTopHeight = 32000;     // gpm
// The least distance between two barb origins, across and up, so that neighbours are kept apart by
// more than a barb's length.
constexpr double kBarbSpacing = BarbLength + 16;
constexpr double kGapIntervals = 2;   // flights further apart than this many intervals
constexpr double kLabelSpacing = 180; // pixels between two labels of one line

// The hue runs from blue at -70 and below to red at 30 and above: -20 gives share 0.5 and hue
// 0.33, a green.
QColor TemperatureColour(double t) {
    const double share = std::clamp((t + 70) / 100, 0.0, 1.0);
    return QColor::fromHsvF(0.66 * (1 - share), 0.55, 0.97);
}

// From sandy at 0 % to green at 100 %; values outside that range take the end colours.
QColor HumidityColour(double rh) {
    const double share = std::clamp(rh / 100, 0.0, 1.0);
    return QColor::fromRgbF(0.85 - 0.7 * share, 0.75 - 0.2 * share, 0.55 - 0.3 * share);
}

// Days with the time as a fraction: 18:30 adds 18 / 24 + 30 / 1440 = 0.7708. A launch without an
// hour is placed at noon.
double DayOf(const LaunchTime& launch) {
    return launch.DayNumber() + launch.hour.value_or(12) / 24.0 +
           launch.minute.value_or(0) / 1440.0;
}

double Lerp(double a, double b, double share) {
    return a + share * (b - a);
}

std::vector<double> ContourLevels(SectionQuantity quantity) {
    std::vector<double> levels;
    if (quantity == SectionQuantity::Temperature)
        for (int t = -80; t <= 40; t += 10)
            levels.push_back(t);
    else
        levels = {20, 40, 60, 80};
    return levels;
}

QString ShortMonth(int month) {
    static const char* const names[] = {"янв", "фев", "мар", "апр", "май", "июн",
                                        "июл", "авг", "сен", "окт", "ноя", "дек"};
    // The month must be 1 to 12; it is not checked here.
    return QString::fromUtf8(names[month - 1]);
}

} // namespace

TimeSectionView::TimeSectionView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(480, 260);
    // Qt then doesn't clear the widget before painting, so paintEvent has to cover the whole
    // rectangle itself, which its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Keeps only flights with a launch time and at least one standard surface. Rebuild dereferences
// launch without a check because of this filter.
void TimeSectionView::SetEntries(const std::vector<ArchiveEntry>& entries) {
    entries_.clear();
    for (const ArchiveEntry& entry : entries)
        if (entry.launch &&
            std::any_of(entry.climate.surfaces.begin(), entry.climate.surfaces.end(),
                        [](const auto& surface) { return surface.has_value(); }))
            entries_.push_back(entry);
    // Rebuild skips a flight that isn't later than the one before it, so this order decides which
    // flights are drawn, including which of two with the same launch time.
    std::sort(entries_.begin(), entries_.end(), ArchiveOrder);
    Rebuild();
}

void TimeSectionView::SetQuantity(SectionQuantity quantity) {
    quantity_ = quantity;
    Rebuild();
}

void TimeSectionView::SetAxis(SectionAxis axis) {
    axis_ = axis;
    Rebuild();
}

QRect TimeSectionView::PlotRect() const {
    return rect().adjusted(kLeft, kTop, -kRight, -kBottom);
}

// Takes hPa or geopotential metres, depending on the axis. On the pressure axis the share is
// logarithmic: 1050 hPa gives 0, 10 hPa gives 1, and 100 hPa gives ln 10.5 / ln 105 = 0.505, about
// mid-height. A value beyond the range falls outside the plot, where the painter's clip cuts it
// off. A pressure must be above zero.
double TimeSectionView::YOf(double vertical) const {
    const QRect plot = PlotRect();
    const double share =
        axis_ == SectionAxis::Pressure
            ? std::log(kBottomPressure / vertical) / std::log(kBottomPressure / kTopPressure)
            : vertical / kTopHeight;
    return plot.bottom() - share * plot.height();
}

// The inverse of YOf, from a pixel row to hPa or metres: halfway up, the pressure is 1050 /
// sqrt(105), about 102 hPa, and the height 16000.
double TimeSectionView::VerticalAt(double row) const {
    const QRect plot = PlotRect();
    const double share = (plot.bottom() - row) / plot.height();
    return axis_ == SectionAxis::Pressure
               ? kBottomPressure * std::pow(kTopPressure / kBottomPressure, share)
               : share * kTopHeight;
}

double TimeSectionView::XOf(double day) const {
    const QRect plot = PlotRect();
    // A single flight has no time span to divide by, so it stands in the middle.
    if (columns_.size() < 2)
        return plot.center().x();
    const double first = columns_.front().day, last = columns_.back().day;
    // The divisor is above zero because Rebuild keeps the days strictly increasing.
    return plot.left() + (day - first) / (last - first) * plot.width();
}

// Looks for two neighbouring standard surfaces that enclose the level and interpolates between
// them. Both must have a value: a missing surface leaves a hole and is not bridged from the ones
// beyond it. Levels below the lowest or above the highest surface give nothing.
std::optional<double> TimeSectionView::ColumnValue(const Column& column, double vertical) const {
    for (std::size_t s = 0; s + 1 < StandardSurfaceCount; ++s) {
        const auto &a = column.value[s], &b = column.value[s + 1];
        if (!a || !b)
            continue;
        if (axis_ == SectionAxis::Pressure) {
            const double below = StandardPressures[s], above = StandardPressures[s + 1];
            // Linear in the logarithm of pressure. Between neighbours at 850 hPa with 10 and 700
            // hPa with 0, the level 770 has share 0.0988 / 0.1942 = 0.51 and the value 4.9. The
            // test expects StandardPressures to fall with the index.
            if (vertical <= below && vertical >= above)
                return Lerp(*a, *b, std::log(below / vertical) / std::log(below / above));
        } else if (column.z[s] && column.z[s + 1]) {
            const double below = *column.z[s], above = *column.z[s + 1];
            // The last condition rules out two surfaces of equal height, which would make the
            // divisor zero.
            if (vertical >= below && vertical <= above && above > below)
                return Lerp(*a, *b, (vertical - below) / (above - below));
        }
    }
    return std::nullopt;
}

// Finds the first column at or after the day and, unless it matches exactly, interpolates with the
// one before it. Nothing is extrapolated before the first or after the last of several flights.
std::optional<double> TimeSectionView::ValueAt(double day, double vertical) const {
    const auto after = std::lower_bound(columns_.begin(), columns_.end(), day,
                                        [](const Column& c, double d) { return c.day < d; });
    // Past the last column there is no value, except that a lone flight answers for any later day.
    if (after == columns_.end())
        return columns_.size() == 1 ? ColumnValue(columns_.front(), vertical) : std::nullopt;
    // A day that falls exactly on a flight uses that flight alone, so its values appear even if
    // the neighbour lacks them or lies beyond a gap.
    if (after->day == day || after == columns_.begin())
        return after->day == day ? ColumnValue(*after, vertical) : std::nullopt;
    const Column& before = *(after - 1);
    // Flights too far apart are not joined; the fill stays open between them.
    if (after->day - before.day > gapDays_)
        return std::nullopt;
    const auto a = ColumnValue(before, vertical), b = ColumnValue(*after, vertical);
    if (!a || !b)
        return std::nullopt;
    // With -50 at day 10 and -46 at day 11, day 10.25 gives -49.
    return Lerp(*a, *b, (day - before.day) / (after->day - before.day));
}

// Recomputes everything painting needs, in a fixed order: the columns, the gap limit taken from
// their spacing, then the samples and the image, which need both. The result depends on the
// widget's size as well as on the data.
void TimeSectionView::Rebuild() {
    columns_.clear();
    for (const ArchiveEntry& entry : entries_) {
        Column column;
        column.day = DayOf(*entry.launch);
        // The days must increase strictly: ValueAt searches them by bisection, and both it and XOf
        // divide by differences between them.
        if (!columns_.empty() && column.day <= columns_.back().day)
            continue; // two flights of one launch time: the first
        for (std::size_t s = 0; s < StandardSurfaceCount; ++s) {
            const auto& surface = entry.climate.surfaces[s];
            if (!surface)
                continue;
            // Both quantities go into the same slots, so the interpolation needn't know which one
            // is shown; only the colours and the contour levels do.
            column.value[s] =
                quantity_ == SectionQuantity::Temperature ? std::optional(surface->t) : surface->rh;
            column.z[s] = surface->z;
            column.u[s] = surface->u;
            column.v[s] = surface->v;
        }
        // The tropopause is kept in both units, and PaintTropopause takes the one that fits the
        // axis.
        column.tropopausePressure = entry.figures.tropopausePressure;
        column.tropopauseHeight = entry.figures.tropopauseHeight;
        columns_.push_back(column);
    }
    std::vector<double> intervals;
    for (std::size_t i = 1; i < columns_.size(); ++i)
        intervals.push_back(columns_[i].day - columns_[i - 1].day);
    gapDays_ = 1;
    if (!intervals.empty()) {
        // The median interval sets the limit, so a few long breaks don't stretch it: for 0.5, 0.5,
        // 0.5 and 3 days it is 0.5, the limit is 1 day, and the 3-day break stays open. The limit
        // is at least 0.25 day, and the tiny addition keeps an interval of exactly twice the
        // median joined despite rounding.
        std::nth_element(intervals.begin(), intervals.begin() + intervals.size() / 2,
                         intervals.end());
        gapDays_ = std::max(0.25, kGapIntervals * intervals[intervals.size() / 2]) + 1e-6;
    }
    const QRect plot = PlotRect();
    fill_ = QImage(plot.size(), QImage::Format_RGB32);
    // This grey remains wherever there is no value.
    fill_.fill(QColor(0xF4, 0xF4, 0xF4));
    // Indexed by sample column, then by row from the top. The extra sample brings the grid to the
    // far edge: a width of 400 gives 201 samples, at 0 to 400.
    samples_.assign(static_cast<std::size_t>(plot.width() / kSampleStep + 1),
                    std::vector<std::optional<double>>(
                        static_cast<std::size_t>(plot.height() / kSampleStep + 1)));
    if (columns_.empty() || plot.width() <= 0 || plot.height() <= 0) {
        update();
        return;
    }
    const double first = columns_.front().day, last = columns_.back().day;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const double x = static_cast<double>(i) * kSampleStep;
        // The same mapping as XOf, reversed, with x counted from the left edge of the plot; a lone
        // flight fills the whole width.
        const double day = columns_.size() < 2 ? first : first + x / plot.width() * (last - first);
        for (std::size_t j = 0; j < samples_[i].size(); ++j) {
            const double row = plot.top() + static_cast<double>(j) * kSampleStep;
            // Kept for PaintContours, so the lines are drawn from the same numbers as the fill.
            samples_[i][j] = ValueAt(day, VerticalAt(row));
            if (!samples_[i][j])
                continue;
            const QColor colour = quantity_ == SectionQuantity::Temperature
                                      ? TemperatureColour(*samples_[i][j])
                                      : HumidityColour(*samples_[i][j]);
            for (int dx = 0; dx < kSampleStep; ++dx)
                for (int dy = 0; dy < kSampleStep; ++dy) {
                    const int px = static_cast<int>(x) + dx,
                              py = static_cast<int>(j) * kSampleStep + dy;
                    // The samples on the far edges lie at or near the end of the image, so part of
                    // their block can fall outside it.
                    if (px < fill_.width() && py < fill_.height())
                        fill_.setPixelColor(px, py, colour);
                }
        }
    }
    update();
}

// Evaluates the field at the pixel itself instead of reading fill_, so the answer can differ
// slightly from the drawn blocks at the edge of a hole.
bool TimeSectionView::Filled(QPoint pixel) const {
    const QRect plot = PlotRect();
    if (!plot.contains(pixel) || columns_.empty())
        return false;
    const double first = columns_.front().day, last = columns_.back().day;
    const double day = columns_.size() < 2 ? first
                                           : first + (pixel.x() - plot.left()) /
                                                         double(plot.width()) * (last - first);
    return ValueAt(day, VerticalAt(pixel.y())).has_value();
}

void TimeSectionView::resizeEvent(QResizeEvent*) {
    // The image and the samples are laid out in pixels, so a new size needs new ones.
    Rebuild();
}

void TimeSectionView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRect plot = PlotRect();
    painter.drawImage(plot.topLeft(), fill_);
    if (columns_.empty()) {
        painter.drawText(plot, Qt::AlignCenter, QStringLiteral("Нет выпусков для разреза"));
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        // The restore below drops the clip and the smaller font that PaintContours sets; PaintAxes
        // needs the full widget, since its labels lie outside the plot.
        painter.save();
        painter.setClipRect(plot);
        PaintContours(painter);
        PaintTropopause(painter);
        PaintBarbs(painter);
        painter.restore();
    }
    PaintAxes(painter);
}

// Goes through every square of four neighbouring samples, finds where the level crosses its sides
// and joins the crossings with short segments. Adjoining squares share a side and so the same
// crossing, which makes the segments meet in one line.
void TimeSectionView::PaintContours(QPainter& painter) const {
    const QRect plot = PlotRect();
    const auto at = [&](std::size_t i, std::size_t j) {
        return QPointF(plot.left() + static_cast<double>(i * kSampleStep),
                       plot.top() + static_cast<double>(j * kSampleStep));
    };
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    painter.setFont(font);
    for (const double level : ContourLevels(quantity_)) {
        // The zero line is drawn heavier; only the temperature levels include it.
        painter.setPen(QPen(QColor(0x30, 0x30, 0x30, 170), level == 0 ? 1.6 : 0.9));
        // Starts one spacing to the left of zero, so the first crossing of each level may already
        // carry a label.
        double lastLabel = -kLabelSpacing;
        for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
            for (std::size_t j = 0; j + 1 < samples_[i].size(); ++j) {
                const std::optional<double> corners[4] = {
                    samples_[i][j], samples_[i + 1][j], samples_[i + 1][j + 1], samples_[i][j + 1]};
                // A square with a missing corner is skipped, so the lines end where the fill has a
                // hole.
                if (!corners[0] || !corners[1] || !corners[2] || !corners[3])
                    continue;
                const QPointF points[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
                QPointF crossings[4];
                int found = 0;
                for (int edge = 0; edge < 4 && found < 4; ++edge) {
                    const double a = *corners[edge], b = *corners[(edge + 1) % 4];
                    // A corner exactly on the level counts as above it. Going round the square
                    // therefore gives 0, 2 or 4 crossings, and a and b always differ where the
                    // next line divides.
                    if ((a < level) == (b < level))
                        continue;
                    // With corners -12 and -7 and level -10 the share is 2 / 5 = 0.4 of the way
                    // along the side.
                    const double share = (level - a) / (b - a);
                    crossings[found++] =
                        points[edge] + share * (points[(edge + 1) % 4] - points[edge]);
                }
                // Four crossings, as at a saddle, are joined in the order of the sides: first with
                // second, third with fourth.
                for (int k = 0; k + 1 < found; k += 2)
                    painter.drawLine(crossings[k], crossings[k + 1]);
                // The squares are visited from left to right, so this keeps labels of one level
                // 180 pixels apart. The distance from the top leaves room for the box, which
                // reaches 7 pixels above the crossing.
                if (found >= 2 && crossings[0].x() - lastLabel >= kLabelSpacing &&
                    crossings[0].y() > plot.top() + 12) {
                    lastLabel = crossings[0].x();
                    const QString text = QString::number(level, 'f', 0);
                    const QRectF box(crossings[0] - QPointF(14, 7), QSizeF(28, 14));
                    painter.fillRect(box, QColor(255, 255, 255, 190));
                    painter.drawText(box, Qt::AlignCenter, text);
                }
            }
        }
    }
}

void TimeSectionView::PaintTropopause(QPainter& painter) const {
    painter.setPen(QPen(QColor(0x20, 0x20, 0x90), 2));
    std::optional<QPointF> previous;
    double previousDay = 0;
    for (const Column& column : columns_) {
        const auto& value =
            axis_ == SectionAxis::Pressure ? column.tropopausePressure : column.tropopauseHeight;
        if (!value) {
            // A flight without a tropopause breaks the line; its neighbours are not joined across
            // it.
            previous.reset();
            continue;
        }
        const QPointF point(XOf(column.day), YOf(*value));
        // The same limit as for the fill, so the line breaks over the same gaps.
        if (previous && column.day - previousDay <= gapDays_)
            painter.drawLine(*previous, point);
        previous = point;
        previousDay = column.day;
    }
}

// Thins the barbs in both directions. A flight too near the last one used is skipped whole, and
// within a flight the surfaces are taken from the lowest up, leaving out those too close above the
// last barb drawn.
void TimeSectionView::PaintBarbs(QPainter& painter) const {
    painter.setPen(QPen(QColor(0x10, 0x10, 0x10), 1));
    double lastX = -kBarbSpacing;
    for (const Column& column : columns_) {
        const double x = XOf(column.day);
        if (x - lastX < kBarbSpacing)
            continue;
        // The flight takes its place even if none of its surfaces has wind.
        lastX = x;
        double lastY = 1e9;
        for (std::size_t s = 0; s < StandardSurfaceCount; ++s) {
            // The height is required on the pressure axis too, where it isn't used for the
            // position.
            if (!column.u[s] || !column.v[s] || !column.z[s])
                continue;
            const double y =
                YOf(axis_ == SectionAxis::Pressure ? StandardPressures[s] : *column.z[s]);
            // y falls going up, so the difference is positive for a higher surface; the large
            // starting value lets the first one through.
            if (lastY - y < kBarbSpacing)
                continue;
            lastY = y;
            DrawBarb(painter, QPointF(x, y), WindDirectionOf(*column.u[s], *column.v[s]),
                     std::hypot(*column.u[s], *column.v[s]));
        }
    }
}

void TimeSectionView::PaintAxes(QPainter& painter) const {
    const QRect plot = PlotRect();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette().windowText().color());
    painter.drawRect(plot);
    const auto label = [&](double y, const QString& text) {
        painter.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
        painter.drawText(QRectF(0, y - 8, kLeft - 8, 16), Qt::AlignRight | Qt::AlignVCenter, text);
    };
    // These labels all lie within the axis limits: 10 hPa falls on the top edge, and 30 km just
    // below the 32 km top.
    if (axis_ == SectionAxis::Pressure) {
        for (double p : {1000, 850, 700, 500, 400, 300, 200, 150, 100, 70, 50, 30, 20, 10})
            label(YOf(p), QString::number(p));
        painter.drawText(QRectF(0, 0, kLeft, kTop), Qt::AlignCenter, QStringLiteral("гПа"));
    } else {
        for (int km = 0; km <= 30; km += 5)
            label(YOf(km * 1000.0), QString::number(km));
        painter.drawText(QRectF(0, 0, kLeft, kTop), Qt::AlignCenter, QStringLiteral("км"));
    }
    if (columns_.empty())
        return;
    const double first = columns_.front().day, last = columns_.back().day;
    const QDate start = QDate(1970, 1, 1).addDays(static_cast<qint64>(std::floor(first)));
    const QDate end = QDate(1970, 1, 1).addDays(static_cast<qint64>(std::floor(last)));
    // Fewer than 62 days between the first and last date gives a tick per day, otherwise one per
    // month: 1 January to 3 March of a common year is 61 days and still goes by day.
    const bool byDay = start.daysTo(end) < 62;
    double lastText = -1e9;
    for (QDate day = byDay ? start : QDate(start.year(), start.month(), 1); day <= end;
         day = byDay ? day.addDays(1) : day.addMonths(1)) {
        const double x = XOf(static_cast<double>(QDate(1970, 1, 1).daysTo(day)));
        // The first tick is at midnight or on the first of the month, usually before the first
        // launch, and would fall into the left margin.
        if (x < plot.left() - 1)
            continue;
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        const QString text =
            byDay ? day.toString(QStringLiteral("dd.MM"))
                  : ShortMonth(day.month()) + QStringLiteral(" ") + QString::number(day.year());
        // Only the text is skipped when it would run into the previous one; the tick is already
        // drawn.
        if (x - lastText < painter.fontMetrics().horizontalAdvance(text) + 8)
            continue;
        lastText = x;
        painter.drawText(QRectF(x - 50, plot.bottom() + 5, 100, 16), Qt::AlignCenter, text);
    }
}

TimeSectionPage::TimeSectionPage(QWidget* parent)
    : QWidget(parent), section_(new TimeSectionView(this)), quantity_(new QComboBox(this)),
      axis_(new QComboBox(this)) {
    // The items are added before the signals are connected, so filling the boxes doesn't rebuild
    // the section.
    quantity_->addItems({QStringLiteral("Температура, °C"), QStringLiteral("Влажность, %")});
    axis_->addItems({QStringLiteral("По давлению"), QStringLiteral("По высоте")});
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel(QStringLiteral("Величина:"), this));
    choices->addWidget(quantity_);
    choices->addWidget(new QLabel(QStringLiteral("Вертикаль:"), this));
    choices->addWidget(axis_);
    choices->addStretch(1);
    layout->addLayout(choices);
    layout->addWidget(section_, 1);
    connect(quantity_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The choice goes by position, so the order of the items above and this test must change
        // together; the same holds for the axis below.
        section_->SetQuantity(index == 0 ? SectionQuantity::Temperature
                                         : SectionQuantity::Humidity);
    });
    connect(axis_, &QComboBox::currentIndexChanged, this, [this](int index) {
        section_->SetAxis(index == 0 ? SectionAxis::Pressure : SectionAxis::Height);
    });
}

} // namespace vkt
