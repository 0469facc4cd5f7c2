#include "cli/session_json.h"

#include "charts/series_catalogue.h"
#include "cli/analysis_json.h"
#include "cli/json_text.h"
#include "cli/temp_json.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace vkt {

namespace {

// "name":[points...], walking the point columns directly; labels and point colours are
// looked up only in series that have some.
std::string SeriesJson(const ChartSeries& series) {
    const auto x = series.XValues();
    const auto y = series.YValues();
    const auto nulls = series.NullMask();
    const bool threeD = series.Kind() == SeriesKind::Line3D;
    const bool errorBars = series.Kind() == SeriesKind::ErrorBars;
    const bool decorated = series.HasLabels() || series.HasPointColours();
    JsonText json;
    json.Key(series.Name());
    json.Raw("[");
    for (std::size_t i = 0; i < x.size(); ++i) {
        const int index = static_cast<int>(i);
        json.Raw(i > 0 ? ",[" : "[");
        json.Number(x[i]);
        json.Raw(",");
        if (i < nulls.size() && nulls[i] != 0) {
            json.Null();
        } else {
            json.Number(y[i]);
            if (threeD) {
                json.Raw(",");
                json.Number(series.ZValue(index));
            } else if (errorBars) {
                json.Raw(",");
                json.Number(series.ErrorValue(index));
            } else if (decorated) {
                const std::string_view label = series.Label(index);
                const auto colour = series.PointColour(index);
                if (!label.empty() || colour) {
                    json.Raw(",");
                    json.String(label);
                }
                if (colour) {
                    json.Raw(",");
                    json.String(ColourText(*colour));
                }
            }
        }
        json.Raw("]");
    }
    json.Raw("]");
    return std::move(json.Text());
}

// The series texts in catalogue order. Number formatting is most of the work for a long
// flight, and the series are independent, so they are formatted on all cores.
std::vector<std::string> AllSeriesJson(const std::vector<const ChartSeries*>& series) {
    std::vector<std::string> texts(series.size());
    std::atomic<std::size_t> next{0};
    const auto formatSome = [&] {
        for (std::size_t i = next++; i < series.size(); i = next++)
            texts[i] = SeriesJson(*series[i]);
    };
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::jthread> helpers;
    for (unsigned w = 1; w < workers; ++w)
        helpers.emplace_back(formatSome);
    formatSome();
    return texts;
}

void WriteDialogs(JsonText& json, const ScriptedPort& port) {
    json.Raw("[");
    bool first = true;
    for (const RecordedDialog& dialog : port.Dialogs()) {
        json.Separator(first);
        json.Raw("{");
        bool firstMember = true;
        json.Member(firstMember, "title");
        json.String(dialog.title);
        json.Member(firstMember, "pattern");
        json.String(dialog.pattern);
        json.Member(firstMember, "folder");
        json.String(dialog.folder);
        json.Raw("}");
    }
    json.Raw("]");
}

void WriteMenu(JsonText& json, const Session& session) {
    json.Raw("{");
    for (MenuItem item : AllMenuItems) {
        json.Key(MenuItemName(item));
        json.Boolean(session.Enabled(item));
        json.Raw(",");
    }
    json.Key("mniTDRequest");
    json.Boolean(session.TdRequest());
    json.Raw("}");
}

void WriteTabs(JsonText& json, const Session& session) {
    json.Raw("[");
    bool first = true;
    for (TabPage page : session.ShownTabs()) {
        json.Separator(first);
        json.String(TabPageName(page));
    }
    json.Raw("]");
}

// The pages beside the ten whose tabs are shown: "tsDiagram", "tsCompare".
void WriteExtraTabs(JsonText& json, const Session& session) {
    json.Raw("[");
    bool first = true;
    for (ExtraPage page : session.ShownExtraTabs()) {
        json.Separator(first);
        json.String(ExtraPageName(page));
    }
    json.Raw("]");
}

// The texts of the window's banner: a level file cut inside a line.
std::string WarningsJson(const Session& session) {
    JsonText json;
    json.Strings(session.Warnings());
    return std::move(json.Text());
}

// Everything before the series.
std::string StateJson(const Session& session, const ScriptedPort& port) {
    JsonText json;
    json.Raw("{");
    bool first = true;
    json.Member(first, "caption");
    json.String(session.Caption());
    json.Member(first, "kind");
    json.Integer(FilterIndexOf(session.FileKind()));
    json.Member(first, "smoothVAscDelay");
    json.Integer(session.SmoothVAscDelay());
    json.Member(first, "messages");
    json.Strings(port.Messages());
    json.Member(first, "errors");
    json.Strings(port.Errors());
    json.Member(first, "dialogs");
    WriteDialogs(json, port);
    json.Member(first, "menu");
    WriteMenu(json, session);
    json.Member(first, "tabs");
    WriteTabs(json, session);
    json.Member(first, "activeTab");
    if (session.ActivePage())
        json.String(TabPageName(*session.ActivePage()));
    else
        json.Null();
    json.Member(first, "extraTabs");
    WriteExtraTabs(json, session);
    json.Member(first, "lbPrim");
    json.Strings(session.PrimaryLines());
    json.Member(first, "lbSec");
    json.Strings(session.SecondaryLines());
    json.Member(first, "series");
    json.Raw("{");
    return std::move(json.Text());
}

} // namespace

std::string ColourText(std::uint32_t colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    return text;
}

void WriteSessionJson(std::ostream& out, const Session& session, const ScriptedPort& port) {
    out << StateJson(session, port);
    const std::vector<std::string> series = AllSeriesJson(session.Series().AllSeries());
    for (std::size_t i = 0; i < series.size(); ++i)
        out << (i > 0 ? "," : "") << series[i];
    out << "},\"warnings\":" << WarningsJson(session) << TempJsonMembers(session)
        << ",\"analysis\":" << AnalysisJson(session.Analyses()) << "}\n";
}

} // namespace vkt
