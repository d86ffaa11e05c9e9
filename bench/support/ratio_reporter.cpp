/*
 * Collects the ratios that benchmark files register during static initialisation, notes the time
 * per iteration of each benchmark as its runs are reported, and divides the times at the end.
 * PrintRatios therefore has to follow the run; before it there are no times and no ratio is
 * printed.
 */
#include "bench/support/ratio_reporter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace bench_support {

namespace {

// Built on first use, since AddRatio is called from initialisers in other files, whose order is
// not fixed.
std::vector<Ratio>& Ratios() {
  static std::vector<Ratio> ratios;
  return ratios;
}

}  // namespace

RatioReporter::RatioReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

bool AddRatio(Ratio ratio) {
  Ratios().push_back(std::move(ratio));
  return true;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Aggregate rows such as mean and median would mix with the real repetitions.
    if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
    const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
    std::string name = run.run_name.function_name;
    if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
    const auto found = seconds_per_iteration_.find(name);
    // Repetitions of 5, 4 and 6 microseconds leave 4.
    seconds_per_iteration_[name] = found == seconds_per_iteration_.end() ? seconds : std::min(found->second, seconds);
  }
  ConsoleReporter::ReportRuns(runs);
}

bool RatioReporter::PrintRatios() const {
  bool header = false;
  bool all_met = true;
  for (const Ratio& ratio : Ratios()) {
    const auto measured = seconds_per_iteration_.find(ratio.measured);
    const auto reference = seconds_per_iteration_.find(ratio.reference);
    if (measured == seconds_per_iteration_.end() || reference == seconds_per_iteration_.end()) continue;
    if (!header) {
      std::printf("\nRatios, measured in this run:\n");
      header = true;
    }
    const double value = measured->second / reference->second;
    // Three significant digits, so that a ratio far below 1 does not read 0.
    std::printf("  %-64s %8.3gx", ratio.what.c_str(), value);
    // A ratio of 0.05 also reads as 1/20.
    if (value > 0 && value < 0.1) std::printf(" (1/%.0f)", 1 / value);
    if (ratio.goal > 0) {
      const bool met = value <= ratio.goal;
      std::printf("  (goal <= %.1fx: %s)", ratio.goal, met ? "met" : "NOT MET");
      all_met = all_met && met;
    }
    std::printf("\n");
  }
  std::fflush(stdout);
  return all_met;
}

}  // namespace bench_support
