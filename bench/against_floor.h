// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace quarrion::bench {

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// A measured series beside its floor, both taken in turn in the same run so that the load of the
// machine falls on both alike: their medians and the ratio of the medians, as the benchmark's
// counters and as one line for the reader, with the most the ratio may be.
inline void ReportAgainstFloor(benchmark::State& state, const char* what, const std::vector<double>& ms,
                               const std::vector<double>& floorMs, double limit) {
  const double median = Median(ms);
  const double floor = Median(floorMs);
  const double ratio = floor > 0 ? median / floor : 0;
  state.counters["median_ms"] = median;
  state.counters["floor_ms"] = floor;
  state.counters["ratio"] = ratio;
  std::printf("%s: median %.3f ms, floor %.3f ms, ratio %.2f (at most %.1f)%s\n", what, median, floor, ratio,
              limit, ratio <= limit ? "" : "  ** above the limit **");
  std::fflush(stdout);
}

}  // namespace quarrion::bench
