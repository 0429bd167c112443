/*
 * Collects benchmark results while they are being printed, then turns them into the closing tables
 * and goal lines. ReportRuns files each usable run under its benchmark name and size; Seconds and
 * Counter later reduce what was filed to one median. PrintSummary reads only through those two, so
 * it has to be called after the benchmarks have run. A figure that was not measured travels as NaN
 * through each ratio and is turned into text only when printed, which lets a partial run still
 * give a full summary.
 */
#include "figures.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

const double kNone = std::numeric_limits<double>::quiet_NaN();

// Takes its values by copy, so sorting leaves the kept samples in their order. An odd count gives
// the middle value, an even one the mean of the middle two: 4, 1, 2, 3 gives 2.5.
double Median(std::vector<double> values) {
  if (values.empty()) return kNone;
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// 100000 as "100,000".
std::string Count(std::size_t n) {
  std::string digits = std::to_string(n);
  // Going from right to left keeps the positions still to come valid: 1000000 gets a comma at 4,
  // then at 1. The index is signed because it drops below zero for short numbers.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

// Seconds in the unit that suits them: "1.23 ms".
std::string Time(double seconds) {
  if (std::isnan(seconds)) return "-";
  const char* units[] = {"s", "ms", "us", "ns"};
  int unit = 0;
  // Stops at "ns" however small the value is, so the index stays inside the array; 0.00123 takes
  // one step and becomes 1.23 ms.
  while (unit < 3 && seconds < 1) {
    seconds *= 1000;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.3g %s", seconds, units[unit]);
  return text;
}

// The format must take exactly one double. NaN becomes "-", so callers can divide by a missing
// figure without checking first.
std::string Number(double value, const char* format) {
  if (std::isnan(value)) return "-";
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

struct Listing {
  const char* name;
  const char* command;
};
// The names must equal those the benchmarks are registered under, since they are the lookup keys;
// a mismatch would show up only as "-".
const Listing kListings[] = {{"Floor", "the floor: low and high read"},
                             {"ListingLsU", "ls -U low high"},
                             {"ListingFind", "find low high -name '*.jpg'"}};

struct GalleryRun {
  const char* name;
  const char* label;
};
const GalleryRun kRuns[] = {{"LowHigh", "low-to-high"}, {"HighLow", "high-to-low"}};

// One line about a goal: what was measured, then "met" or "not met".
void Goal(const std::string& goal, double measured, double limit, const char* format) {
  // NaN compares false with any limit, so it would come out as "not met" anyway; the early return
  // adds that nothing was measured.
  if (std::isnan(measured)) {
    std::printf("Goal: %s: not measured: not met\n", goal.c_str());
    return;
  }
  std::printf("Goal: %s: %s: %s\n", goal.c_str(), Number(measured, format).c_str(),
              measured <= limit ? "met" : "not met");
}

}  // namespace

Figures::Figures() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void Figures::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // A failed run leaves no sample, so a benchmark whose runs all failed reads as not measured.
    if (run.error_occurred) continue;
    const bool median = run.run_type == Run::RT_Aggregate;
    if (median && run.aggregate_name != "median") continue;
    Kept& kept = kept_[{run.run_name.function_name, run.run_name.args}];
    // The first median to arrive discards the single runs gathered so far, and the next line drops
    // later ones. Either way the two kinds are never mixed under one key.
    if (median && !kept.fromMedian) kept = Kept{{}, {}, true};
    if (!median && kept.fromMedian) continue;
    // The adjusted time is in the run's own unit, so dividing by the units per second gives
    // seconds: 2.5 ms / 1000 = 0.0025.
    kept.seconds.push_back(run.GetAdjustedRealTime() /
                           benchmark::GetTimeUnitMultiplier(run.time_unit));
    for (const auto& [counter, value] : run.counters) kept.counters[counter].push_back(value);
  }
}

double Figures::Seconds(const std::string& name, std::size_t size) const {
  // The size is looked up as text because the key holds the benchmark's argument string, here a
  // single number.
  auto found = kept_.find({name, std::to_string(size)});
  return found == kept_.end() ? kNone : Median(found->second.seconds);
}

double Figures::Counter(const std::string& name, std::size_t size,
                        const std::string& counter) const {
  auto found = kept_.find({name, std::to_string(size)});
  if (found == kept_.end()) return kNone;
  auto values = found->second.counters.find(counter);
  return values == found->second.counters.end() ? kNone : Median(values->second);
}

void PrintSummary(const Figures& figures, const std::vector<std::size_t>& sizes) {
  std::printf(
      "\nMedians. A run is timed inside a process of its own; \"whole process\" is that\n"
      "process from start to exit, the one compared with the floor (low and high read\n"
      "with getdents64, nothing more), ls -U and find.\n");
  std::printf("\n%9s  %-28s %10s %12s %14s %12s %8s %8s %8s\n", "pictures", "run", "per run",
              "per picture", "whole process", "peak memory", "/ floor", "/ ls -U", "/ find");
  for (std::size_t n : sizes) {
    const double floor = figures.Seconds("Floor", n);
    const double ls = figures.Seconds("ListingLsU", n);
    const double find = figures.Seconds("ListingFind", n);
    for (const GalleryRun& run : kRuns) {
      const double inside = figures.Seconds(run.name, n);
      // The ratios use this whole-process time, not the time the run took of itself, because the
      // floor and the listings are timed as whole processes too.
      const double whole = figures.Counter(run.name, n, "whole_s");
      std::printf("%9s  %-28s %10s %12s %14s %12s %8s %8s %8s\n", Count(n).c_str(), run.label,
                  Time(inside).c_str(), Time(inside / n).c_str(), Time(whole).c_str(),
                  Number(figures.Counter(run.name, n, "peak_MiB"), "%.1f MiB").c_str(),
                  Number(whole / floor, "%.2fx").c_str(), Number(whole / ls, "%.2fx").c_str(),
                  Number(whole / find, "%.2fx").c_str());
    }
    const double direct = figures.Seconds("OneSearchPerPicture", n);
    // This benchmark is registered only for the smaller sizes, so its row is left out where there
    // is no figure.
    if (!std::isnan(direct)) {
      std::printf(
          "%9s  %-28s %10s %12s %14s %12s\n", Count(n).c_str(), "one search per picture",
          Time(direct).c_str(), Time(direct / n).c_str(),
          Time(figures.Counter("OneSearchPerPicture", n, "whole_s")).c_str(),
          Number(figures.Counter("OneSearchPerPicture", n, "peak_MiB"), "%.1f MiB").c_str());
    }
    for (const Listing& listing : kListings) {
      std::printf("%9s  %-28s %10s %12s %14s\n", Count(n).c_str(), listing.command, "", "",
                  Time(figures.Seconds(listing.name, n)).c_str());
    }
  }

  // A run's growth from one size to the next is held against the floor's own,
  // which the file system sets: both as whole processes, the only way the floor
  // can be timed. The growth of the run alone, as it timed itself, is shown too.
  auto growth = [&](const char* name, std::size_t from, std::size_t to) {
    return figures.Seconds(name, to) / figures.Seconds(name, from);
  };
  auto wholeGrowth = [&](const char* name, std::size_t from, std::size_t to) {
    return figures.Counter(name, to, "whole_s") / figures.Counter(name, from, "whole_s");
  };
  std::printf("\n");
  // Starts at the second size, as each line compares a size with the one before it; a single size
  // prints no growth lines.
  for (std::size_t i = 1; i < sizes.size(); ++i) {
    const std::size_t from = sizes[i - 1], to = sizes[i];
    const std::string sizesText = Count(to) + " over " + Count(from) + " pictures";
    std::printf("%s, the floor: %s; ls -U low high: %s\n", sizesText.c_str(),
                Number(growth("Floor", from, to), "%.1fx").c_str(),
                Number(growth("ListingLsU", from, to), "%.1fx").c_str());
    for (const GalleryRun& run : kRuns) {
      std::printf("%s, %s run: %s as a whole process, %s alone\n", sizesText.c_str(), run.label,
                  Number(wholeGrowth(run.name, from, to), "%.1fx").c_str(),
                  Number(growth(run.name, from, to), "%.1fx").c_str());
    }
  }
  for (std::size_t n : sizes) {
    const double direct = figures.Seconds("OneSearchPerPicture", n);
    if (std::isnan(direct)) continue;
    std::printf("%s pictures, one search per picture over the indexed low-to-high run: %s\n",
                Count(n).c_str(), Number(direct / figures.Seconds("LowHigh", n), "%.0fx").c_str());
  }

  std::printf("\n");
  // The goals are tied to these two sizes whatever sizes were asked for; one that was not run is
  // reported as not measured and not met.
  for (std::size_t n : {100000, 1000000}) {
    const double floor = figures.Seconds("Floor", n);
    for (const GalleryRun& run : kRuns) {
      Goal(Count(n) + " pictures, " + run.label + " within 1.5x the time of the floor",
           figures.Counter(run.name, n, "whole_s") / floor, 1.5, "%.2fx");
    }
  }
  // Example: a floor going from 0.1 s to 1.1 s grows 11x, and a run going from 0.15 s to 1.8 s
  // grows 12x; 12 / 11 = 1.09, within 1.1.
  const double floorGrowth = growth("Floor", 100000, 1000000);
  for (const GalleryRun& run : kRuns) {
    Goal(std::string("1,000,000 over 100,000 at most 1.1x the growth of the floor, ") + run.label,
         wholeGrowth(run.name, 100000, 1000000) / floorGrowth, 1.1, "%.2fx");
  }
  for (const GalleryRun& run : kRuns) {
    // Goal accepts a value equal to its limit, so "under 16" is passed as the largest double below
    // 16; exactly 16 MiB is then not met, while the 80 MiB goal includes its limit.
    Goal(std::string("peak memory at 100,000 under 16 MiB, ") + run.label,
         figures.Counter(run.name, 100000, "peak_MiB"), std::nextafter(16.0, 0.0), "%.1f MiB");
  }
  for (const GalleryRun& run : kRuns) {
    Goal(std::string("peak memory at 1,000,000 at most 80 MiB, ") + run.label,
         figures.Counter(run.name, 1000000, "peak_MiB"), 80.0, "%.1f MiB");
  }
}
