// The text benchmarks, with the ratios that state their goals printed after
// the table. Timings mean something only in a Release build without the
// sanitizers (scripts/bench).
#include <benchmark/benchmark.h>

#include "bench/support/ratio_reporter.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
