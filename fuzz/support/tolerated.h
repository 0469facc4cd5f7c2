// A fuzz target lets through only the errors its entry point documents; anything else
// (another exception, a crash, a sanitizer report) escapes to libFuzzer as a finding.
#pragma once

#include <cstdlib>

namespace vkt::fuzz {

template <class Run> void Tolerating(Run&& run) {
    run();
}

// Runs run, swallowing the listed error types and nothing else.
template <class Error, class... More, class Run> void Tolerating(Run&& run) {
    try {
        Tolerating<More...>(run);
    } catch (const Error&) {
    }
}

// A documented property of the entry point's result that must hold for every input.
inline void Require(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace vkt::fuzz
