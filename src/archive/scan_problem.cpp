#include "archive/scan_problem.h"

#include "store/system_reason.h"

namespace vkt {

namespace {

std::string Reason(const ScanProblem& problem) {
    return problem.systemError != 0 ? RussianSystemReason(problem.systemError) : problem.detail;
}

} // namespace

std::string ScanProblemText(const ScanProblem& problem) {
    switch (problem.kind) {
    case ScanProblem::Kind::FolderNotRead:
        return "Папка " + problem.path + " не прочитана: " + Reason(problem);
    case ScanProblem::Kind::CacheNotOpened:
        return "Кэш архива " + problem.path +
               " не открыт, выпуски читаются заново: " + Reason(problem);
    case ScanProblem::Kind::CacheReadOnly:
        return "Кэш архива " + problem.path +
               " только для чтения: новые выпуски в нём не "
               "сохраняются";
    case ScanProblem::Kind::CacheNotWritten:
        return "Кэш архива " + problem.path + " не записан: " + Reason(problem);
    }
    return problem.path;
}

} // namespace vkt
