#include "archive/running_statistic.h"

#include <algorithm>
#include <cmath>

namespace vkt {

void RunningStatistic::Add(double value) {
    ++n_;
    const double before = value - mean_;
    mean_ += before / n_;
    squares_ += before * (value - mean_);
}

Statistic RunningStatistic::Result() const {
    Statistic result{n_, std::nullopt, std::nullopt};
    if (n_ > 0)
        result.mean = mean_;
    if (n_ > 1)
        result.sd = std::sqrt(std::max(0.0, squares_) / (n_ - 1));
    return result;
}

} // namespace vkt
