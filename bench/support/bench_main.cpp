// The main of the benchmark programs that need nothing set up around their
// benchmarks: the table, then the ratios measured in the same run. The exit
// code is 1 when a ratio misses its goal. Timings mean something only in a
// Release build without the sanitizers (scripts/bench).
#include <benchmark/benchmark.h>

#include "bench/support/ratio_reporter.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const bool goals_met = reporter.PrintRatios();
  benchmark::Shutdown();
  return goals_met ? 0 : 1;
}
