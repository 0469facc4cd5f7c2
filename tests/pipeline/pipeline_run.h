// Runs a flight family's commands on a fresh session as a front end does (a command
// only while its menu item is enabled) and checks after every command what must hold
// on every way out of it: the busy cursor off again, at most one error box, the tabs
// shown exactly for the pages that have something to show.
#pragma once

#include "flight_families.h"
#include "scratch_archive.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vkt::pipeline {

struct StepRecord {
    bool ran = false;
    std::map<std::string, int, std::less<>> points; // point count of every series after it
    int Points(const std::vector<std::string>& series) const;
};

struct PipelineRun {
    std::vector<StepRecord> steps;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::vector<std::string> faults; // broken rules of the final steps, by step
};

using AnswerHook = std::function<void(const std::filesystem::path&)>;
// Runs after each step of the script (the index of the step), whether it ran or not.
using StepHook = std::function<void(std::size_t)>;

PipelineRun RunFamily(const FlightFamily& family, const ScratchArchive& archive,
                      const AnswerHook& onAnswer = {}, const StepHook& afterStep = {});

} // namespace vkt::pipeline
