// The drawing benchmarks of CSkinRenderer and the platform's blits, with
// the ratios that compare them to a plain copy of the same bytes. Timings
// mean something only in a Release build without sanitizers (scripts/bench).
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
