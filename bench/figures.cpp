/*
 * Collects benchmark results while still printing them to the console, then turns them into a
 * comparison table and a list of goals. ReportRuns files each accepted run in kept_ under its
 * function name and argument text; Seconds and Counter look up the same key and take the median of
 * what was kept. PrintSummary only reads those figures, so it has to come after the benchmarks
 * have run. A missing figure is NaN, which carries through the divisions and prints as "-" or
 * fails its goal.
 */
#include "figures.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

const double kNone = std::numeric_limits<double>::quiet_NaN();

// Sorts its own copy, so the caller's values keep their order. An even count averages the two
// middle values: {1, 2, 3, 10} gives 2.5.
double Median(std::vector<double> values) {
  if (values.empty()) return kNone;
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// 100000 as "100,000".
std::string Count(std::size_t n) {
  std::string digits = std::to_string(n);
  // Goes from the right, so a comma put in leaves the positions still to visit unchanged: 1234567
  // becomes 1234,567 and then 1,234,567. Stopping at 0 avoids a leading comma.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

// Seconds in the unit that suits them: "1.23 ms".
std::string Time(double seconds) {
  if (std::isnan(seconds)) return "-";
  const char* units[] = {"s", "ms", "us", "ns"};
  int unit = 0;
  // 0.00123 is below 1, becomes 1.23 and stops at ms. The bound of 3 keeps the index on the last
  // unit, ns, however small the time is, zero included.
  while (unit < 3 && seconds < 1) {
    seconds *= 1000;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.3g %s", seconds, units[unit]);
  return text;
}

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
const Listing kListings[] = {{"ListingLsU", "ls -U low high"},
                             {"ListingFind", "find low high -name '*.jpg'"}};

struct GalleryRun {
  const char* name;
  const char* label;
};
const GalleryRun kRuns[] = {{"LowHigh", "low-to-high"}, {"HighLow", "high-to-low"}};

// One line about a goal: what was measured, then "met" or "not met".
void Goal(const std::string& goal, double measured, double limit, const char* format) {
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
    if (run.error_occurred) continue;
    const bool median = run.run_type == Run::RT_Aggregate;
    if (median && run.aggregate_name != "median") continue;
    Kept& kept = kept_[{run.run_name.function_name, run.run_name.args}];
    // The first median throws away the single runs gathered so far, and the next line ignores
    // those that come later, so the two kinds are never mixed, whichever is reported first.
    if (median && !kept.fromMedian) kept = Kept{{}, {}, true};
    if (!median && kept.fromMedian) continue;
    // GetAdjustedRealTime is per iteration in the run's own unit; dividing by the multiplier (1000
    // for milliseconds) gives seconds.
    kept.seconds.push_back(run.GetAdjustedRealTime() /
                           benchmark::GetTimeUnitMultiplier(run.time_unit));
    for (const auto& [counter, value] : run.counters) kept.counters[counter].push_back(value);
  }
}

double Figures::Seconds(const std::string& name, std::size_t size) const {
  // The second half of the key is the argument as text, such as "1000", so this finds only
  // benchmarks registered with the size as their single argument.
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
      "process from start to exit, the one compared with ls -U and find.\n");
  std::printf("\n%9s  %-28s %10s %12s %14s %12s %8s %8s\n", "pictures", "run", "per run",
              "per picture", "whole process", "peak memory", "/ ls -U", "/ find");
  for (std::size_t n : sizes) {
    const double ls = figures.Seconds("ListingLsU", n);
    const double find = figures.Seconds("ListingFind", n);
    for (const GalleryRun& run : kRuns) {
      const double inside = figures.Seconds(run.name, n);
      const double whole = figures.Counter(run.name, n, "whole_s");
      // Both ratios set whole process against whole process: 0.3 s over a listing's 0.2 s prints
      // as 1.50x.
      std::printf("%9s  %-28s %10s %12s %14s %12s %8s %8s\n", Count(n).c_str(), run.label,
                  Time(inside).c_str(), Time(inside / n).c_str(), Time(whole).c_str(),
                  Number(figures.Counter(run.name, n, "peak_MiB"), "%.1f MiB").c_str(),
                  Number(whole / ls, "%.2fx").c_str(), Number(whole / find, "%.2fx").c_str());
    }
    const double direct = figures.Seconds("OneSearchPerPicture", n);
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

  // A run's growth from 10,000 to 100,000 pictures is held against the listing's
  // own, which the file system sets: both as whole processes, the only way `ls`
  // can be timed. The growth of the run alone, as it timed itself, is shown too.
  auto growth = [&](const char* name) {
    // Needs both sizes among those run; without either one the quotient is NaN.
    return figures.Seconds(name, 100000) / figures.Seconds(name, 10000);
  };
  auto wholeGrowth = [&](const char* name) {
    return figures.Counter(name, 100000, "whole_s") / figures.Counter(name, 10000, "whole_s");
  };
  // For a listing, Seconds is already the whole-process time, so this can be set against
  // wholeGrowth.
  const double listingGrowth = growth("ListingLsU");
  std::printf("\n100,000 over 10,000 pictures, ls -U low high: %s\n",
              Number(listingGrowth, "%.1fx").c_str());
  for (const GalleryRun& run : kRuns) {
    std::printf("100,000 over 10,000 pictures, %s run: %s as a whole process, %s alone\n",
                run.label, Number(wholeGrowth(run.name), "%.1fx").c_str(),
                Number(growth(run.name), "%.1fx").c_str());
  }
  for (std::size_t n : sizes) {
    const double direct = figures.Seconds("OneSearchPerPicture", n);
    if (std::isnan(direct)) continue;
    std::printf("%s pictures, one search per picture over the indexed low-to-high run: %s\n",
                Count(n).c_str(), Number(direct / figures.Seconds("LowHigh", n), "%.0fx").c_str());
  }

  std::printf("\n");
  const double ls = figures.Seconds("ListingLsU", 100000);
  for (const GalleryRun& run : kRuns) {
    Goal(std::string("100,000 pictures, ") + run.label + " within 1.5x the time of ls -U low high",
         figures.Counter(run.name, 100000, "whole_s") / ls, 1.5, "%.2fx");
  }
  for (const GalleryRun& run : kRuns) {
    // A quotient of two growths: a run that grows 11 times against a listing's 10 gives 1.10x,
    // within the limit.
    Goal(std::string("100,000 over 10,000 at most 1.2x the growth of ls -U low high, ") + run.label,
         wholeGrowth(run.name) / listingGrowth, 1.2, "%.2fx");
  }
  for (const GalleryRun& run : kRuns) {
    // Goal accepts a value equal to its limit, so passing the largest double below 16 makes this
    // one strict: exactly 16 MiB is not met.
    Goal(std::string("peak memory at 100,000 under 16 MiB, ") + run.label,
         figures.Counter(run.name, 100000, "peak_MiB"), std::nextafter(16.0, 0.0), "%.1f MiB");
  }
}
