#include "cli/series_csv.h"

#include "cli/csv_fields.h"
#include "export/document_file.h"

#include <charconv>
#include <string>

namespace vkt {

namespace {

std::string Header(const ChartSeries& series) {
    std::string header = "x,y";
    if (series.Kind() == SeriesKind::Line3D)
        header += ",z";
    else if (series.Kind() == SeriesKind::ErrorBars)
        header += ",error";
    if (series.HasLabels())
        header += ",label";
    return header;
}

void WriteSeries(const ChartSeries& series, const std::filesystem::path& file) {
    std::string line = Header(series) + "\n";
    for (int i = 0; i < series.Count(); ++i) {
        AppendNumber(line, series.XValue(i));
        line += ',';
        if (!series.IsNull(i))
            AppendNumber(line, series.YValue(i));
        if (series.Kind() == SeriesKind::Line3D) {
            line += ',';
            AppendNumber(line, series.ZValue(i));
        } else if (series.Kind() == SeriesKind::ErrorBars) {
            line += ',';
            AppendNumber(line, series.ErrorValue(i));
        }
        if (series.HasLabels()) {
            line += ',';
            AppendLabel(line, series.Label(i));
        }
        line += '\n';
    }
    WriteDocument(file, line);
}

} // namespace

void WriteSeriesCsv(const SeriesCatalogue& catalogue, const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const ChartSeries* series : catalogue.AllSeries())
        if (!series->Empty())
            WriteSeries(*series, folder / (series->Name() + ".csv"));
}

} // namespace vkt
