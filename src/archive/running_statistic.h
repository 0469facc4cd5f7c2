// The count, mean and sample standard deviation of a stream of values (Welford's
// updates, so that a long record of nearly equal values keeps its digits).
#pragma once

#include <optional>

namespace vkt {

struct Statistic {
    int n = 0;
    std::optional<double> mean; // none without a value
    std::optional<double> sd;   // sample (n - 1); none below two values

    bool operator==(const Statistic&) const = default;
};

class RunningStatistic {
public:
    void Add(double value);
    void Add(const std::optional<double>& value) {
        if (value)
            Add(*value);
    }
    Statistic Result() const;

private:
    int n_ = 0;
    double mean_ = 0;
    double squares_ = 0; // sum of squared differences from the mean
};

} // namespace vkt
