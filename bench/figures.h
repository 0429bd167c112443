// The benchmark's results as they are reported, kept for the summary: per
// benchmark and size, the median over repetitions (or over the runs made).
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

class Figures : public benchmark::ConsoleReporter {
 public:
  Figures();  // colours only on a terminal
  void ReportRuns(const std::vector<Run>& runs) override;

  // Seconds per iteration of `name` at `size`; NaN when it was not run.
  double Seconds(const std::string& name, std::size_t size) const;
  // A user counter of `name` at `size`; NaN when it was not run.
  double Counter(const std::string& name, std::size_t size, const std::string& counter) const;

 private:
  using Key = std::pair<std::string, std::string>;  // name, size
  struct Kept {
    std::vector<double> seconds;
    std::map<std::string, std::vector<double>> counters;
    bool fromMedian = false;  // an aggregate median replaces single runs
  };
  std::map<Key, Kept> kept_;
};

// Prints the table of runs against the floor and the listings, the growth from each
// size to the next, what the index saves, and one line per goal ending in "met" or
// "not met".
void PrintSummary(const Figures& figures, const std::vector<std::size_t>& sizes);
