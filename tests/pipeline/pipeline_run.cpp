#include "pipeline_run.h"

#include "charts/series_catalogue.h"
#include "commands/session.h"
#include "recording_port.h"

#include <algorithm>

namespace vkt::pipeline {

namespace {

// The commands that end by refreshing the tabs from the data present.
bool UpdatesTabs(Command command) {
    return command == Command::Primary || command == Command::Secondary ||
           command == Command::ClearSecondary;
}

std::vector<std::string> TabFaults(const Session& session) {
    const auto points = [&](const char* name) {
        return session.Series().SeriesNamed(name).Count();
    };
    const struct {
        TabPage page;
        bool hasData;
    } rules[] = {
        {TabPage::tsPrimary, !session.PrimaryLines().empty()},
        {TabPage::tsTemp, points("T1") + points("T2") > 0},
        {TabPage::tsWind, points("V1") + points("V2") > 0},
        {TabPage::tsTLM, points("tlmT1") + points("rT1") + points("tlmT2") > 0},
        {TabPage::tsSec, !session.SecondaryLines().empty()},
        {TabPage::ts3D, session.TabShown(TabPage::tsXY)},
    };
    std::vector<std::string> faults;
    for (const auto& rule : rules)
        if (session.TabShown(rule.page) != rule.hasData)
            faults.push_back(std::string(TabPageName(rule.page)) +
                             (rule.hasData ? " hidden with data" : " shown without data"));
    const auto active = session.ActivePage();
    if (active && !session.TabShown(*active))
        faults.push_back("the active page's tab is hidden");
    return faults;
}

std::vector<std::string> FinalStepFaults(const Session& session, Command command,
                                         const std::vector<bool>& busy, std::size_t errors) {
    std::vector<std::string> faults;
    if (std::count(busy.begin(), busy.end(), true) != std::count(busy.begin(), busy.end(), false) ||
        (!busy.empty() && busy.back()))
        faults.push_back("busy cursor left on");
    if (errors > 1)
        faults.push_back(std::to_string(errors) + " error boxes");
    if (UpdatesTabs(command))
        for (std::string& fault : TabFaults(session))
            faults.push_back(std::move(fault));
    return faults;
}

// Answers the step's dialogs, runs its command and records the points it left.
std::vector<std::string> RunStep(Session& session, RecordingPort& port,
                                 const ScratchArchive& archive, const Step& step,
                                 StepRecord& record) {
    port.ForgetAnswers();
    for (std::size_t a = 0; a < step.answers.size(); ++a)
        port.Answer(archive / step.answers[a], a == 0 ? step.entry : 0);
    const std::size_t errorsBefore = port.errors.size();
    const std::size_t busyBefore = port.busyChanges.size();
    session.Run(step.command);
    record.ran = true;
    for (const ChartSeries* series : session.Series().AllSeries())
        record.points[series->Name()] = series->Count();
    const std::vector<bool> busy(port.busyChanges.begin() + static_cast<long>(busyBefore),
                                 port.busyChanges.end());
    return FinalStepFaults(session, step.command, busy, port.errors.size() - errorsBefore);
}

} // namespace

int StepRecord::Points(const std::vector<std::string>& series) const {
    int sum = 0;
    for (const std::string& name : series)
        if (const auto it = points.find(name); it != points.end())
            sum += it->second;
    return sum;
}

PipelineRun RunFamily(const FlightFamily& family, const ScratchArchive& archive,
                      const AnswerHook& onAnswer, const StepHook& afterStep) {
    RecordingPort port;
    port.onAnswer = onAnswer;
    Session session(port, family.settings);
    PipelineRun run;
    for (std::size_t i = 0; i < family.script.size(); ++i) {
        const Step& step = family.script[i];
        StepRecord& record = run.steps.emplace_back();
        if (session.CanRun(step.command)) {
            for (std::string& fault : RunStep(session, port, archive, step, record))
                run.faults.push_back("step " + std::to_string(i) + " " +
                                     std::string(CommandName(step.command)) + ": " + fault);
        }
        if (afterStep)
            afterStep(i);
    }
    run.messages = std::move(port.messages);
    run.errors = std::move(port.errors);
    return run;
}

} // namespace vkt::pipeline
