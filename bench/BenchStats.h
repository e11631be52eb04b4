#pragma once
/// Small helpers the benchmarks share: percentiles of timed samples, peak memory, a monotonic clock.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace BenchStats {
using Clock = std::chrono::steady_clock;

inline double MillisSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

/// The q-quantile (0..1) of the samples, nearest rank.
inline double Quantile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    size_t rank = (size_t)std::clamp(q * (double)samples.size() + 0.5, 1.0, (double)samples.size());
    return samples[rank - 1];
}

/// Peak resident memory of this process so far, in megabytes.
inline double PeakResidentMB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (double)u.ru_maxrss / 1024.0;
}
}  // namespace BenchStats
