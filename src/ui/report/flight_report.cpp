#include "ui/report/flight_report.h"

#include "ui/diagram/diagram_painter.h"
#include "ui/diagram/hodograph_view.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <qcustomplot.h>

#include <algorithm>

namespace vkt {
namespace {

constexpr int kResolution = 96;             // dots per inch of the pages' coordinates
constexpr double kMarginMm = 7;             // on every side of every page
constexpr double kLineGap = 3;              // between lines of text
constexpr double kRunningHeaderHeight = 22; // the header line and its rule
constexpr double kDiagramShare = 0.70;      // of the first page's body width
constexpr double kColumnGap = 12;
constexpr double kSmallestHodograph = 160;
constexpr int kRowsKeptWithTitle = 3; // a title never ends a page without them
constexpr int kWrapped = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont FontOf(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

double LineHeight(const QFont& font) {
    return QFontMetricsF(font).height() + kLineGap;
}

QPageLayout PageLayoutOf(QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

// The pages of the report, one after the other, each with its running header. Run once
// without a device to count the pages, then again to paint them with «стр. N из M».
class ReportPages {
public:
    ReportPages(QPagedPaintDevice* device, QPainter* painter, const ReportHeader& header,
                int pageCount)
        : device_(device), painter_(painter), header_(Text(RunningHeader(header))),
          pageCount_(pageCount) {}

    bool Drawing() const { return painter_ != nullptr; }
    QPainter& Painter() { return *painter_; }
    int Pages() const { return page_; }
    // The area below the running header.
    QRectF Body() const {
        return {0, kRunningHeaderHeight, size_.width(), size_.height() - kRunningHeaderHeight};
    }
    double Row() const { return row_; }
    void SetRow(double row) { row_ = row; }
    double Left() const { return Body().bottom() - row_; }

    // A new page of the orientation (the first page too), its header painted.
    void StartPage(QPageLayout::Orientation orientation) {
        const QPageLayout layout = PageLayoutOf(orientation);
        if (Drawing() && page_ > 0) {
            device_->setPageLayout(layout);
            device_->newPage();
        }
        orientation_ = orientation;
        size_ = layout.paintRectPixels(kResolution).size();
        ++page_;
        row_ = Body().top();
        if (Drawing())
            PaintRunningHeader();
    }
    void ContinueOnNewPage() { StartPage(orientation_); }
    // Room for height below the row, on a new page when this one has too little.
    void Reserve(double height) {
        if (row_ + height > Body().bottom())
            ContinueOnNewPage();
    }
    // A line of text at the row (on a new page first when it does not fit).
    void Line(const QString& text, const QFont& font, double left = 0) {
        const double height = LineHeight(font);
        Reserve(height);
        if (Drawing()) {
            painter_->setFont(font);
            painter_->setPen(Qt::black);
            painter_->drawText(QRectF(left, row_, size_.width() - left, height),
                               Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        row_ += height;
    }
    // A section title, wrapped into the page's width, with room kept for what must follow
    // it on the same page.
    void Title(const QString& text, const QFont& font, double keptBelow) {
        const QRectF width(0, 0, size_.width(), size_.height());
        const double height =
            QFontMetricsF(font).boundingRect(width, kWrapped, text).height() + kLineGap;
        Reserve(height + keptBelow);
        if (Drawing()) {
            painter_->setFont(font);
            painter_->setPen(Qt::black);
            painter_->drawText(QRectF(0, row_, size_.width(), height), kWrapped, text);
        }
        row_ += height;
    }

private:
    void PaintRunningHeader() {
        const QFont font = FontOf(9);
        const QRectF line(0, 0, size_.width(), kRunningHeaderHeight - 6);
        painter_->setFont(font);
        painter_->setPen(Qt::black);
        painter_->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, header_);
        painter_->drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                           QStringLiteral("стр. %1 из %2").arg(page_).arg(pageCount_));
        painter_->setPen(QPen(Qt::gray, 0.5));
        painter_->drawLine(QPointF(0, line.bottom() + 2),
                           QPointF(size_.width(), line.bottom() + 2));
        painter_->setPen(Qt::black);
    }

    QPagedPaintDevice* device_;
    QPainter* painter_;
    QString header_;
    int pageCount_;
    int page_ = 0;
    QPageLayout::Orientation orientation_ = QPageLayout::Landscape;
    QSizeF size_;
    double row_ = 0;
};

template <class Cells>
void DrawCells(QPainter& painter, const Cells& cells, const std::vector<double>& widths,
               double left, double top, double height) {
    double x = left;
    std::size_t i = 0;
    for (const auto& cell : cells) {
        if (i == widths.size())
            break;
        const Qt::Alignment alignment = (i > 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        const QRectF box(x + 2, top, widths[i] - 4, height);
        painter.drawText(box, alignment,
                         painter.fontMetrics().elidedText(Text(cell), Qt::ElideRight,
                                                          static_cast<int>(box.width())));
        x += widths[i++];
    }
}

// Lines of text wrapped into the width of area, from its top; returns the height taken.
double WrappedText(ReportPages& pages, QRectF area, const QString& text, const QFont& font) {
    const QRectF taken = QFontMetricsF(font).boundingRect(area, kWrapped, text);
    if (pages.Drawing()) {
        pages.Painter().setFont(font);
        pages.Painter().setPen(Qt::black);
        pages.Painter().drawText(area, kWrapped, text);
    }
    return taken.height() + kLineGap;
}

// The index panel's rows from first on, from the top of area down as far as they fit, and
// the method line after the last row; returns the index of the first row left for another
// page (the rows' count when all were drawn) and moves area's top below what was drawn.
std::size_t PaintIndexPanel(ReportPages& pages, QRectF& area, const ReportIndexPanel& panel,
                            std::size_t first) {
    const QFont font = FontOf(8);
    const QFont bold = FontOf(8, true);
    const double height = QFontMetricsF(font).height() + 1;
    std::vector<double> widths{area.width() * 0.46, area.width() * 0.12, area.width() * 0.21,
                               area.width() * 0.21};
    if (!panel.twoFlights)
        widths = {area.width() * 0.56, area.width() * 0.16, area.width() * 0.28};
    double y = area.top();
    const auto row = [&](const std::vector<std::string>& cells, const QFont& rowFont) {
        if (pages.Drawing()) {
            pages.Painter().setFont(rowFont);
            pages.Painter().setPen(Qt::black);
            DrawCells(pages.Painter(), cells, widths, area.left(), y, height);
        }
        y += height;
    };
    row(panel.columnHeads, bold);
    std::size_t next = first;
    for (; next < panel.rows.size() && y + height <= area.bottom(); ++next) {
        const IndexRow& each = panel.rows[next];
        if (each.heading) {
            const std::vector<double> cellWidths = widths;
            widths = {area.width()};
            row({each.quantity}, bold);
            widths = cellWidths;
        } else if (panel.twoFlights)
            row({each.quantity, each.unit, each.primary.text, each.secondary.text}, font);
        else
            row({each.quantity, each.unit, each.primary.text}, font);
    }
    area.setTop(y + 4);
    if (next == panel.rows.size())
        area.setTop(area.top() + WrappedText(pages, area, Text(panel.method), FontOf(7)));
    return next;
}

void PaintHodograph(ReportPages& pages, const ReportDiagram& diagram, QRectF area) {
    if (!pages.Drawing())
        return;
    HodographView hodograph;
    hodograph.SetSoundings(diagram.primary, diagram.secondary);
    hodograph.Render(pages.Painter(), area);
}

QRectF Square(QRectF area) {
    const double side = std::min(area.width(), area.height());
    return {area.left() + (area.width() - side) / 2, area.top(), side, side};
}

// What page 1 left for the page after it.
struct FirstPageRest {
    std::size_t indexRow = 0; // the first row of the index panel not yet drawn
    bool hodograph = false;   // the hodograph is still to be drawn
};

FirstPageRest PaintFirstPage(ReportPages& pages, const FlightReport& report) {
    pages.StartPage(QPageLayout::Landscape);
    const FirstPageLayout layout = LayOutFirstPage();
    if (pages.Drawing()) {
        DiagramPainter diagram;
        diagram.SetContent(
            {report.diagram.primary, report.diagram.secondary, report.diagram.analysis});
        const DiagramProjection projection = report.diagram.projection;
        diagram.Paint(pages.Painter(), projection,
                      diagram.ReportView(projection, DiagramPainter::PlotFrame(layout.diagram)));
    }
    QRectF column = layout.sideColumn;
    const ReportHeader& header = report.header;
    QString heading = QStringLiteral("Выпуск: ") + Text(header.flight);
    if (!header.launch.empty())
        heading += QStringLiteral(", запуск ") + Text(header.launch);
    for (const auto& [text, font] :
         {std::pair{QStringLiteral("Отчёт о выпуске"), FontOf(15, true)},
          std::pair{heading, FontOf(10, true)}, std::pair{Text(header.station), FontOf(9)},
          std::pair{Text(header.groundSystems), FontOf(9)}})
        column.setTop(column.top() + WrappedText(pages, column, text, font));
    column.setTop(column.top() + 4);
    FirstPageRest rest;
    rest.hodograph = report.diagram.primary || report.diagram.secondary;
    if (report.indices) {
        rest.indexRow = PaintIndexPanel(pages, column, *report.indices, 0);
        if (rest.indexRow < report.indices->rows.size())
            return rest;
    }
    if (rest.hodograph && column.height() >= kSmallestHodograph) {
        PaintHodograph(pages, report.diagram, Square(column));
        rest.hodograph = false;
    }
    return rest;
}

// The index rows and the hodograph that page 1 had no room for: the rows in columns at
// the left, the hodograph beside them.
void PaintFirstPageRest(ReportPages& pages, const FlightReport& report, FirstPageRest rest) {
    const bool rows = report.indices && rest.indexRow < report.indices->rows.size();
    if (!rows && !rest.hodograph)
        return;
    pages.StartPage(QPageLayout::Landscape);
    pages.Title(rows ? QStringLiteral("Индексы (продолжение) и годограф ветра")
                     : QStringLiteral("Годограф ветра"),
                FontOf(13, true), 0);
    const QRectF body(0, pages.Row(), pages.Body().width(), pages.Left());
    QRectF column(body.left(), body.top(), body.width() * 0.4, body.height());
    std::size_t next = rest.indexRow;
    while (rows && next < report.indices->rows.size()) {
        const std::size_t first = next;
        next = PaintIndexPanel(pages, column, *report.indices, first);
        if (next == first)
            break; // not one row fits: the page is too small
        column = QRectF(column.right() + kColumnGap, body.top(), column.width(), body.height());
    }
    if (rest.hodograph) {
        const double left = rows ? column.left() : body.left();
        PaintHodograph(pages, report.diagram,
                       Square(QRectF(left, body.top(), body.right() - left, body.height())));
    }
}

void PaintLevelsTable(ReportPages& pages, const ReportLevelTable& table) {
    pages.StartPage(QPageLayout::Portrait); // first: the columns take its width
    const QFont font = FontOf(9);
    const QFont bold = FontOf(9, true);
    const double height = QFontMetricsF(font).height() + 2;
    const double width = pages.Body().width();
    // The anomaly column beside the flight's own when the month's climate is known.
    std::vector<std::string_view> heads(LevelTableHeads.begin(), LevelTableHeads.end());
    if (!table.anomalies.empty())
        heads.push_back(AnomalyHead);
    const std::vector<double> widths(heads.size(), width / static_cast<double>(heads.size()));
    const auto startTable = [&] {
        if (pages.Drawing()) {
            pages.Painter().setFont(bold);
            DrawCells(pages.Painter(), heads, widths, 0, pages.Row(), height);
            pages.Painter().drawLine(QPointF(0, pages.Row() + height),
                                     QPointF(width, pages.Row() + height));
        }
        pages.SetRow(pages.Row() + height + 1);
    };
    pages.Title(Text(table.title), FontOf(13, true), (kRowsKeptWithTitle + 1) * height);
    startTable();
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        if (pages.Row() + height > pages.Body().bottom()) {
            pages.ContinueOnNewPage();
            pages.Title(Text(table.title) + QStringLiteral(" (продолжение)"), FontOf(11, true),
                        2 * height);
            startTable();
        }
        if (pages.Drawing()) {
            pages.Painter().setFont(font);
            std::vector<std::string> cells(table.rows[r].begin(), table.rows[r].end());
            if (!table.anomalies.empty())
                cells.push_back(table.anomalies[r]);
            DrawCells(pages.Painter(), cells, widths, 0, pages.Row(), height);
        }
        pages.SetRow(pages.Row() + height);
    }
}

void PaintSpecialLevels(ReportPages& pages, const ReportLevelTable& table) {
    const QFont font = FontOf(9);
    const struct {
        QString title;
        const std::vector<std::string>& lines;
        QString none;
    } sections[] = {
        {QStringLiteral("Тропопауза"), table.tropopauses, QStringLiteral("не найдена")},
        {QStringLiteral("Максимальный ветер"), table.maxWinds, QStringLiteral("не найден")},
    };
    pages.SetRow(pages.Row() + 10);
    for (const auto& [title, lines, none] : sections) {
        pages.Title(title, FontOf(12, true), LineHeight(font));
        if (lines.empty())
            pages.Line(none, font, 12);
        for (const std::string& line : lines)
            pages.Line(Text(line), font, 12);
    }
}

void PaintChartPages(ReportPages& pages, const FlightReport& report,
                     const ReportPictures& pictures) {
    for (const ReportChartPage& chart : report.chartPages) {
        pages.StartPage(QPageLayout::Landscape);
        pages.Title(Text(chart.title), FontOf(13, true), 0);
        if (!pages.Drawing() || !pictures.chart)
            continue;
        auto& painter = static_cast<QCPPainter&>(pages.Painter());
        painter.save();
        painter.translate(0, pages.Row());
        pictures.chart(
            painter, chart.chart,
            QSize(static_cast<int>(pages.Body().width()), static_cast<int>(pages.Left())));
        painter.restore();
    }
}

void PaintComparisonPage(ReportPages& pages, const ReportComparison& comparison,
                         const ReportPictures& pictures) {
    pages.StartPage(QPageLayout::Landscape);
    pages.Title(QStringLiteral("Сравнение: вторичный выпуск минус первичный"), FontOf(13, true), 0);
    const double width = pages.Body().width();
    const double chartHeight = pages.Left() * 0.55;
    if (pages.Drawing() && pictures.comparison) {
        auto& painter = static_cast<QCPPainter&>(pages.Painter());
        painter.save();
        painter.translate(0, pages.Row());
        pictures.comparison(painter, QSize(static_cast<int>(width), static_cast<int>(chartHeight)));
        painter.restore();
    }
    pages.SetRow(pages.Row() + chartHeight + 8);
    const QFont font = FontOf(8);
    const QFont bold = FontOf(8, true);
    const double height = QFontMetricsF(font).height() + 1;
    const std::vector<double> widths{width * 0.2,  width * 0.08, width * 0.18,
                                     width * 0.18, width * 0.18, width * 0.18};
    const auto row = [&](const auto& cells, const QFont& rowFont) {
        if (pages.Drawing()) {
            pages.Painter().setFont(rowFont);
            DrawCells(pages.Painter(), cells, widths, 0, pages.Row(), height);
        }
        pages.SetRow(pages.Row() + height);
    };
    pages.Reserve(height * (kRowsKeptWithTitle + 1));
    row(ComparisonHeads, bold);
    for (const ComparisonRow& each : comparison.rows) {
        if (pages.Row() + height > pages.Body().bottom()) {
            pages.ContinueOnNewPage();
            pages.Title(QStringLiteral("Сравнение (продолжение)"), FontOf(11, true), 2 * height);
            row(ComparisonHeads, bold);
        }
        row(each, font);
    }
}

// Every page in order; the pages painted when they have a painter, counted always.
int LayOutReport(ReportPages& pages, const FlightReport& report, const ReportPictures& pictures) {
    PaintFirstPageRest(pages, report, PaintFirstPage(pages, report));
    for (const ReportLevelTable& table : report.levelTables) {
        PaintLevelsTable(pages, table);
        if (table.analysed)
            PaintSpecialLevels(pages, table);
    }
    PaintChartPages(pages, report, pictures);
    if (report.comparison)
        PaintComparisonPage(pages, *report.comparison, pictures);
    return pages.Pages();
}

} // namespace

FirstPageLayout LayOutFirstPage() {
    ReportPages page(nullptr, nullptr, {}, 0);
    page.StartPage(QPageLayout::Landscape);
    const QRectF body = page.Body();
    const double diagramWidth = body.width() * kDiagramShare;
    return {QRectF(body.left(), body.top(), diagramWidth, body.height()),
            QRectF(body.left() + diagramWidth + kColumnGap, body.top(),
                   body.width() - diagramWidth - kColumnGap, body.height()),
            PageLayoutOf(QPageLayout::Landscape).fullRectPixels(kResolution).size()};
}

int ReportPageCount(const FlightReport& report) {
    ReportPages counting(nullptr, nullptr, report.header, 0);
    return LayOutReport(counting, report, {});
}

bool PaintReport(QPagedPaintDevice& device, const FlightReport& report,
                 const ReportPictures& pictures) {
    const int pageCount = ReportPageCount(report);
    device.setPageLayout(PageLayoutOf(QPageLayout::Landscape));
    QCPPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setMode(QCPPainter::pmVectorized);
    ReportPages pages(&device, &painter, report.header, pageCount);
    LayOutReport(pages, report, pictures);
    return painter.end();
}

SaveOutcome SaveReportPdf(const std::filesystem::path& file, const FlightReport& report,
                          const ReportPictures& pictures) {
    QBuffer bytes; // the file is written whole, once the report is painted
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bytes);
    pdf.setResolution(kResolution);
    pdf.setTitle(QStringLiteral("Отчёт о выпуске ") + Text(report.header.flight));
    pdf.setCreator(QStringLiteral("vktarchive"));
    if (!PaintReport(pdf, report, pictures))
        return NotComposed(file, QStringLiteral("отчёт не удалось нарисовать"));
    bytes.close();
    return SaveFileBytes(file, bytes.data());
}

} // namespace vkt
