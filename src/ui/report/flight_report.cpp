#include "ui/report/flight_report.h"

#include "charts/series_catalogue.h"
#include "flights/flight_files.h"
#include "diagram/index_rows.h"
#include "export/station_info.h"
#include "ui/app/analysis_pages.h"
#include "ui/app/batch_run.h"
#include "ui/app/main_window.h"
#include "ui/charts/chart_image_export.h"
#include "ui/charts/chart_widget.h"
#include "ui/charts/track_view_3d.h"
#include "ui/compare/comparison_page.h"
#include "ui/diagram/diagram_page.h"
#include "ui/diagram/diagram_painter.h"
#include "ui/diagram/hodograph_view.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTableWidget>
#include <qcustomplot.h>

#include <iostream>
#include <regex>

namespace vkt {
namespace {

constexpr int kResolution = 96; // dots per inch of the pages' coordinates
constexpr double kLineGap = 3;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QString Fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

QString Optional(const std::optional<double>& value, int decimals) {
    return value ? Fixed(*value, decimals) : QString::fromUtf8(MissingValue.data());
}

QFont FontOf(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// "20081231-0630" -> "31.12.2008 06:30"; empty for another name.
QString LaunchTime(const std::string& flightName) {
    static const std::regex layout(R"(^(\d{4})(\d{2})(\d{2})-(\d{2})(\d{2}))");
    std::smatch match;
    if (!std::regex_search(flightName, match, layout))
        return {};
    return QStringLiteral("%1.%2.%3 %4:%5")
        .arg(FromUtf8(match[3]), FromUtf8(match[2]), FromUtf8(match[1]), FromUtf8(match[4]),
             FromUtf8(match[5]));
}

QString GroundSystemOfKind(FileKind fileKind) {
    switch (fileKind) {
    case FileKind::AvkAp:
        return QStringLiteral("АВК-АП (TAE3)");
    case FileKind::MarlVektor:
        return QStringLiteral("МАРЛ / Вектор (TAE03)");
    case FileKind::Raw:
        return QStringLiteral("RAW");
    case FileKind::TuCrd:
        break;
    }
    return QStringLiteral("TU / CRD");
}

QString GroundSystemOfFile(const std::string& file) {
    std::string extension(ExtensionOf(file));
    if (!extension.empty())
        extension.erase(0, 1); // without its "."
    if (extension == "EDT")
        return QStringLiteral("АВК-ЛОТ (EDT)");
    if (extension.starts_with("TAE"))
        return QStringLiteral("АВК-АП / МАРЛ / Вектор (") + FromUtf8(extension) + ')';
    if (file.starts_with("KN"))
        return QStringLiteral("АВК-М (KN)");
    return FromUtf8(extension);
}

QString StationLine(const SoundingStore& store) {
    const std::optional<std::filesystem::path> file = PrimaryStationFile(store);
    const std::string name = ReplaceExtension(store.PrimaryFileName, StationInfoExtension);
    std::optional<StationInfo> station;
    try {
        if (file)
            station = ReadStationInfo(*file);
    } catch (const std::exception&) { // a bad station file only leaves the line short
    }
    if (!station)
        return QStringLiteral("Станция: сведений нет (%1 отсутствует)").arg(FromUtf8(name));
    QString line = QStringLiteral("Станция: индекс %1").arg(station->SynopticIndex);
    if (station->Located())
        line += QStringLiteral(", %1° с. ш., %2° в. д.")
                    .arg(Fixed(station->Latitude, 3), Fixed(station->Longitude, 3));
    return line + QStringLiteral(", высота %1 м").arg(Fixed(station->HeightKm * 1000, 0));
}

// A painter over the pages of the device, with the page's area and the next free row.
class ReportPages {
public:
    ReportPages(QPagedPaintDevice& device, QCPPainter& painter)
        : device_(device), painter_(painter) {}

    QRectF Area() const { return {0, 0, double(device_.width()), double(device_.height())}; }
    QCPPainter& Painter() { return painter_; }
    void NewPage() {
        device_.newPage();
        row_ = 0;
    }
    double Row() const { return row_; }
    void SetRow(double row) { row_ = row; }
    // One line of text at the row (a new page first when it does not fit).
    void Line(const QString& text, const QFont& font, double left = 0) {
        const double height = QFontMetricsF(font).height() + kLineGap;
        if (row_ + height > Area().height())
            NewPage();
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(left, row_, Area().width() - left, height),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
        row_ += height;
    }

private:
    QPagedPaintDevice& device_;
    QCPPainter& painter_;
    double row_ = 0;
};

void DrawCells(QPainter& painter, const QStringList& cells, const std::vector<double>& widths,
               double left, double top, double height, bool rightAligned) {
    double x = left;
    for (qsizetype i = 0; i < cells.size() && i < static_cast<qsizetype>(widths.size()); ++i) {
        const double width = widths[static_cast<std::size_t>(i)];
        const Qt::Alignment alignment =
            (rightAligned && i > 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        painter.drawText(QRectF(x + 2, top, width - 4, height), alignment, cells[i]);
        x += width;
    }
}

void DrawIndexPanel(QPainter& painter, QRectF area, const SoundingAnalysis& primary,
                    const SoundingAnalysis* secondary) {
    const std::vector<IndexRow> rows = IndexRows(primary, secondary);
    const QFont font = FontOf(8);
    const QFont bold = FontOf(8, true);
    const double height = QFontMetricsF(font).height() + 1;
    std::vector<double> widths{area.width() * 0.46, area.width() * 0.12, area.width() * 0.21,
                               area.width() * 0.21};
    if (!secondary)
        widths = {area.width() * 0.56, area.width() * 0.16, area.width() * 0.28};
    double y = area.top();
    painter.setPen(Qt::black);
    painter.setFont(bold);
    QStringList header{QStringLiteral("Величина"), QStringLiteral("Ед."),
                       QStringLiteral("Первичный")};
    if (secondary)
        header << QStringLiteral("Вторичный");
    DrawCells(painter, header, widths, area.left(), y, height, true);
    y += height;
    for (const IndexRow& row : rows) {
        if (y + height > area.bottom())
            break;
        painter.setFont(row.heading ? bold : font);
        QStringList cells{FromUtf8(row.quantity)};
        if (!row.heading) {
            cells << FromUtf8(row.unit) << FromUtf8(row.primary.text);
            if (secondary)
                cells << FromUtf8(row.secondary.text);
        }
        DrawCells(painter, cells, widths, area.left(), y, height, true);
        y += height;
    }
    painter.setFont(FontOf(7));
    painter.drawText(QRectF(area.left(), y + 4, area.width(), area.bottom() - y - 4),
                     Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Метод: ") + FromUtf8(primary.method));
}

template <class Value> const Value* Pointer(const std::optional<Value>& value) {
    return value ? &*value : nullptr;
}

void PaintFirstPage(ReportPages& pages, MainWindow& window) {
    QCPPainter& painter = pages.Painter();
    pages.Line(QStringLiteral("Отчёт о выпуске"), FontOf(16, true));
    for (const QString& line : ReportHeader(window))
        pages.Line(line, FontOf(10));
    const QRectF area = pages.Area();
    const double top = pages.Row() + 6;
    const FlightAnalyses& analyses = window.CommandSession().Analyses();
    // The diagram at the left in a shape near a wall chart's, the hodograph under it, the
    // index panel down the right-hand column.
    const DiagramContent content{Pointer(analyses.primarySounding),
                                 Pointer(analyses.secondarySounding), Pointer(analyses.primary)};
    DiagramPainter diagram;
    diagram.SetContent(content);
    const DiagramProjection projection = DiagramPage::RememberedProjection();
    const double diagramWidth = area.width() * 0.58;
    const QRectF plotShape = DiagramPainter::PlotFrame(QRectF(0, 0, diagramWidth, diagramWidth));
    const PlaneRect part = diagram.ReportPart(projection);
    const double plotHeight = plotShape.width() * part.Height() / part.Width();
    const QRectF diagramArea(0, top, diagramWidth,
                             std::clamp(plotHeight + diagramWidth - plotShape.height(),
                                        diagramWidth,
                                        std::min(area.height() - top, diagramWidth * 1.6)));
    const QRectF panelArea(diagramArea.right() + 10, top, area.width() - diagramArea.right() - 10,
                           area.height() - top);
    diagram.Paint(painter, projection,
                  diagram.ReportView(projection, DiagramPainter::PlotFrame(diagramArea)));
    const SoundingAnalysis* primary = Pointer(analyses.primary);
    const SoundingAnalysis* secondary = Pointer(analyses.secondary);
    if (!primary)
        std::swap(primary, secondary);
    if (primary)
        DrawIndexPanel(painter, panelArea, *primary, secondary);
    const double hodographSide =
        std::min(diagramWidth * 0.7, area.height() - diagramArea.bottom() - 10);
    if (hodographSide > 120) {
        HodographView hodograph;
        hodograph.SetSoundings(content.primary, content.secondary);
        hodograph.Render(painter, QRectF((diagramWidth - hodographSide) / 2,
                                         diagramArea.bottom() + 10, hodographSide, hodographSide));
    }
}

void PaintLevelsTable(ReportPages& pages, const Sounding& sounding, const QString& title) {
    QCPPainter& painter = pages.Painter();
    const QFont font = FontOf(9);
    const double height = QFontMetricsF(font).height() + 2;
    const double width = pages.Area().width();
    const std::vector<double> widths(7, width / 7);
    const QStringList header{QStringLiteral("P, гПа"), QStringLiteral("H, гпм"),
                             QStringLiteral("T, °C"),  QStringLiteral("Td, °C"),
                             QStringLiteral("U, %"),   QStringLiteral("D, °"),
                             QStringLiteral("V, м/с")};
    const auto startTable = [&] {
        painter.setFont(FontOf(9, true));
        DrawCells(painter, header, widths, 0, pages.Row(), height, true);
        painter.drawLine(QPointF(0, pages.Row() + height), QPointF(width, pages.Row() + height));
        pages.SetRow(pages.Row() + height + 1);
    };
    pages.Line(title, FontOf(13, true));
    startTable();
    for (const SoundingLevel& level : sounding.levels) {
        if (pages.Row() + height > pages.Area().height()) {
            pages.NewPage();
            pages.Line(title + QStringLiteral(" (продолжение)"), FontOf(11, true));
            startTable();
        }
        painter.setFont(font);
        DrawCells(painter,
                  {Fixed(level.p, 1), Fixed(level.z, 0), Fixed(level.t, 1), Optional(level.td, 1),
                   Optional(level.rh, 0), Optional(level.dir, 0), Optional(level.speed, 1)},
                  widths, 0, pages.Row(), height, true);
        pages.SetRow(pages.Row() + height);
    }
}

void PaintSpecialLevels(ReportPages& pages, const SoundingAnalysis& analysis) {
    pages.SetRow(pages.Row() + 10);
    pages.Line(QStringLiteral("Тропопауза"), FontOf(12, true));
    if (analysis.tropopauses.empty())
        pages.Line(QStringLiteral("не найдена"), FontOf(9), 12);
    int number = 1;
    for (const LevelPoint& level : analysis.tropopauses)
        pages.Line(QStringLiteral("%1) p %2 гПа, H %3 гпм, T %4 °C")
                       .arg(number++)
                       .arg(Fixed(level.p, 1), Fixed(level.z, 0), Fixed(level.t, 1)),
                   FontOf(9), 12);
    pages.Line(QStringLiteral("Максимальный ветер"), FontOf(12, true));
    if (analysis.maxWinds.empty())
        pages.Line(QStringLiteral("не найден"), FontOf(9), 12);
    number = 1;
    for (const MaxWind& wind : analysis.maxWinds)
        pages.Line(
            QStringLiteral("%1) p %2 гПа, H %3 гпм, %4 м/с, %5°")
                .arg(number++)
                .arg(Fixed(wind.p, 1), Fixed(wind.z, 0), Fixed(wind.speed, 1), Fixed(wind.dir, 0)),
            FontOf(9), 12);
}

void PaintChartPages(ReportPages& pages, MainWindow& window) {
    const SeriesCatalogue& catalogue = window.CommandSession().Series();
    for (const ChartDefinition& definition : catalogue.Charts()) {
        if (!ChartHasData(catalogue, definition.id))
            continue;
        QWidget* view = window.ChartView(definition.id);
        if (!view)
            continue;
        pages.NewPage();
        pages.Line(FromUtf8(definition.tabCaption) + QStringLiteral(": ") +
                       FromUtf8(definition.hint),
                   FontOf(13, true));
        const QRectF area = pages.Area();
        const int width = static_cast<int>(area.width());
        const int height =
            static_cast<int>(std::min(area.height() - pages.Row(), area.width() * 1.2));
        QCPPainter& painter = pages.Painter();
        painter.save();
        painter.translate(0, pages.Row());
        if (ChartWidget* chart = window.Chart(definition.id))
            chart->Render(painter, QSize(width, height));
        else // the 3D view, drawn for the page; the window's view keeps its size
            window.View3D().Render(painter, QSize(width, height));
        painter.restore();
    }
}

void PaintComparisonPage(ReportPages& pages, MainWindow& window) {
    if (!ExtraPageShown(ExtraPage::tsCompare, window.CommandSession().Analyses()))
        return;
    pages.NewPage();
    pages.Line(QStringLiteral("Сравнение: вторичный выпуск минус первичный"), FontOf(13, true));
    const QRectF area = pages.Area();
    const int width = static_cast<int>(area.width());
    const int height = static_cast<int>(area.height() * 0.5);
    QCPPainter& painter = pages.Painter();
    painter.save();
    painter.translate(0, pages.Row());
    window.Analysis().Comparison().Chart().toPainter(&painter, width, height);
    painter.restore();
    pages.SetRow(pages.Row() + height + 8);
    const QTableWidget& table = window.Analysis().Comparison().Table();
    const QFont font = FontOf(8);
    const double rowHeight = QFontMetricsF(font).height() + 1;
    const std::vector<double> widths{area.width() * 0.2,  area.width() * 0.08, area.width() * 0.18,
                                     area.width() * 0.18, area.width() * 0.18, area.width() * 0.18};
    const auto cells = [&](int row) {
        QStringList texts;
        for (int column = 0; column < table.columnCount(); ++column) {
            const QTableWidgetItem* item =
                row < 0 ? table.horizontalHeaderItem(column) : table.item(row, column);
            texts << (item ? item->text() : QString());
        }
        return texts;
    };
    for (int row = -1; row < table.rowCount(); ++row) {
        if (pages.Row() + rowHeight > area.height()) {
            pages.NewPage();
            DrawCells(painter, cells(-1), widths, 0, pages.Row(), rowHeight, true);
            pages.SetRow(pages.Row() + rowHeight);
        }
        painter.setFont(row < 0 ? FontOf(8, true) : font);
        DrawCells(painter, cells(row), widths, 0, pages.Row(), rowHeight, true);
        pages.SetRow(pages.Row() + rowHeight);
    }
}

} // namespace

QStringList ReportHeader(MainWindow& window) {
    const Session& session = window.CommandSession();
    const SoundingStore& store = session.Store();
    QStringList lines;
    lines << StationLine(store);
    QString flight = QStringLiteral("Выпуск: ") + FromUtf8(store.PrimaryFileName);
    const QString launch = LaunchTime(store.PrimaryFileName);
    if (!launch.isEmpty())
        flight += QStringLiteral(", запуск ") + launch;
    lines << flight;
    QString systems = QStringLiteral("Наземные системы: ") + GroundSystemOfKind(session.FileKind());
    if (!store.SecondaryFileName.empty())
        systems += QStringLiteral("; вторичный выпуск ") + FromUtf8(store.SecondaryFileName) +
                   QStringLiteral(": ") + GroundSystemOfFile(store.SecondaryFileName);
    lines << systems;
    return lines;
}

bool PaintReport(QPagedPaintDevice& device, MainWindow& window) {
    QCPPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setMode(QCPPainter::pmVectorized);
    ReportPages pages(device, painter);
    PaintFirstPage(pages, window);
    const FlightAnalyses& analyses = window.CommandSession().Analyses();
    const std::pair<const std::optional<Sounding>*, const std::optional<SoundingAnalysis>*>
        flights[] = {{&analyses.primarySounding, &analyses.primary},
                     {&analyses.secondarySounding, &analyses.secondary}};
    bool secondary = false;
    for (const auto& [sounding, analysis] : flights) {
        if (*sounding && !(*sounding)->levels.empty()) {
            pages.NewPage();
            PaintLevelsTable(pages, **sounding,
                             secondary ? QStringLiteral("Уровни вторичного выпуска")
                                       : QStringLiteral("Уровни выпуска"));
            if (*analysis)
                PaintSpecialLevels(pages, **analysis);
        }
        secondary = true;
    }
    PaintChartPages(pages, window);
    PaintComparisonPage(pages, window);
    return painter.end();
}

SaveOutcome SaveReportPdf(const std::filesystem::path& file, MainWindow& window) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bytes);
    pdf.setResolution(kResolution);
    pdf.setTitle(QStringLiteral("Отчёт о выпуске ") +
                 FromUtf8(window.CommandSession().Store().PrimaryFileName));
    pdf.setCreator(QStringLiteral("vktarchive"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    if (!PaintReport(pdf, window))
        return NotComposed(file, QStringLiteral("отчёт не удалось нарисовать"));
    bytes.close();
    return SaveFileBytes(file, bytes.data());
}

bool IsReportRun(int argc, char** argv) {
    return HasLongOption(argc, argv, "report");
}

int RunReport(const QStringList& arguments, const std::filesystem::path& configFile) {
    QCommandLineParser parser;
    const QCommandLineOption report(QStringLiteral("report"), QStringLiteral("Файл отчёта PDF."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption kind = BatchKindOption();
    const QCommandLineOption secondary(QStringLiteral("secondary"),
                                       QStringLiteral("Вторичный выпуск (TAE3, TAE03, TU/CRD)."),
                                       QStringLiteral("PATH"));
    const QCommandLineOption entry(QStringLiteral("entry"),
                                   QStringLiteral("Пункт диалога вторичного выпуска (1-3)."),
                                   QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption secondaryM(QStringLiteral("secondary-m"),
                                        QStringLiteral("Вторичный выпуск АВК-М."),
                                        QStringLiteral("PATH"));
    const QCommandLineOption secondaryLot(QStringLiteral("secondary-lot"),
                                          QStringLiteral("Вторичный выпуск АВК-ЛОТ (EDT)."),
                                          QStringLiteral("PATH"));
    const QCommandLineOption cr(QStringLiteral("cr"), QStringLiteral("Координаты АВК-ЛОТ (CR?)."),
                                QStringLiteral("PATH"));
    parser.addOptions({report, kind, secondary, entry, secondaryM, secondaryLot, cr});
    parser.addPositionalArgument(QStringLiteral("FLIGHT"), QStringLiteral("Первичный выпуск."));
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 1 ||
        parser.value(report).isEmpty()) {
        std::cerr << "vktarchive --report FILE.pdf [--kind N] FLIGHT [--secondary PATH [--entry N]"
                     " | --secondary-m PATH | --secondary-lot PATH [--cr PATH]]\n";
        return 2;
    }
    BatchWindow batch(configFile, parser, kind);
    MainWindow& window = batch.Window();
    const auto answer = [&](const QString& path, int filterIndex) {
        FileDialogAnswer preset;
        preset.files.push_back(std::filesystem::absolute(path.toStdString()));
        preset.filterIndex = filterIndex;
        window.Port().AnswerNextDialog(preset);
    };
    if (parser.isSet(secondary)) {
        answer(parser.value(secondary), parser.value(entry).toInt());
        window.RunMenuCommand(Command::Secondary);
    } else if (parser.isSet(secondaryM)) {
        answer(parser.value(secondaryM), 1);
        window.RunMenuCommand(Command::SecondaryM);
    } else if (parser.isSet(secondaryLot)) {
        answer(parser.value(secondaryLot), 1);
        if (parser.isSet(cr))
            answer(parser.value(cr), 1);
        window.RunMenuCommand(Command::SecondaryLot);
    }
    const std::filesystem::path file(parser.value(report).toStdString());
    if (const SaveOutcome saved = SaveReportPdf(file, window); !saved) {
        std::cerr << saved.Failure().toStdString() << '\n';
        return ExportNotWrittenStatus;
    }
    std::cout << file.string() << '\n';
    return 0;
}

} // namespace vkt
