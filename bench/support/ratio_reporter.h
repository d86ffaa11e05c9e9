// The console report of a benchmark run, followed by ratios between the
// times of benchmarks measured in that same run. Shared by the benchmark
// programs.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench_support {

// Benchmarks are named as the table shows them without the options that
// follow the arguments: "BM_Name" or "BM_Name/w:1920/h:1080".
struct Ratio {
  std::string measured;   // benchmark name
  std::string reference;  // benchmark name it is divided by
  std::string what;
  double goal = 0;  // the ratio should stay at or below this; 0: no goal
};

// Adds a ratio to print after the run; returns true so that a file can
// register its ratios at static initialisation.
bool AddRatio(Ratio ratio);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Tabular, in colour only on a terminal.
  RatioReporter();
  void ReportRuns(const std::vector<Run>& runs) override;
  // One line per added ratio whose two benchmarks ran. False when one of
  // them misses its goal, so that the program can fail.
  bool PrintRatios() const;

 private:
  std::map<std::string, double> seconds_per_iteration_;  // fastest repetition
};

}  // namespace bench_support
