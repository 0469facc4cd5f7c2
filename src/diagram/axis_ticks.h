// The step of an axis' tick labels that never run into each other: the smallest of the
// steps 1, 2, 2.5 and 5 times a power of ten whose labels, as wide as the caller measures
// them, fit between two ticks with a gap to spare.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vkt {

// The text of a tick's value with the decimals the step needs ("-0.5", "0.25", "10").
std::string TickText(double value, double step);

// The ticks of [lower, upper] at multiples of step.
std::vector<double> TicksOf(double lower, double upper, double step);

// The step for an axis of that range drawn over pixels, the labels' widths given by the
// measure (pixels); the whole range when not even one step between two labels fits.
double TickStep(double lower, double upper, double pixels,
                const std::function<double(const std::string&)>& labelWidth, double gap = 8);

} // namespace vkt
