// Times both gallery runs on folders of 1,000 to 100,000 pictures, inside the
// process and as whole processes, against `ls -U` and `find` on the same folders,
// and the direct one-search-per-picture run for comparison.
//
//   gallery_bench [--pictures_dir=DIR] [--sizes=1000,10000,100000] [benchmark flags]
//   gallery_bench --once=low-to-high|high-to-low FOLDER   one run, for whole-process figures
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "figures.h"
#include "gallery/runs.h"
#include "one_search_run.h"
#include "picture_folders.h"
#include "process.h"

namespace {

// A RunHost that shows nothing and opens nothing, and keeps what it was told.
class SilentHost : public RunHost {
 public:
  void NotifyUser(const std::string& text) override { messages.push_back(text); }
  void OpenDocument(const std::string& path) override { opened.push_back(path); }
  std::vector<std::string> messages;
  std::vector<std::string> opened;
};

GallerySettings Settings(const std::string& fileName = "index.htm") {
  GallerySettings settings;
  settings.fileName = fileName;
  settings.openWhenDone = false;
  return settings;
}

// One run in `root`; true when it ended by telling that the page is made.
bool RunLowHigh(const std::string& root) {
  SilentHost host;
  if (chdir(root.c_str()) != 0) return false;
  MakeGalleryLowHigh(Settings(), host);
  return host.messages == std::vector<std::string>{"Galerie index.htm vytvorena"};
}

bool RunHighLow(const std::string& root) {
  SilentHost host;
  MakeGalleryHighLow(Settings(), root + "/high", root + "/low", host);
  return host.messages == std::vector<std::string>{"Galerie " + root + "/high/index.htm vytvorena"};
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::size_t Occurrences(const std::string& text, const char* piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    ++count;
  }
  return count;
}

// Whether the page shows `entries` pictures, `links` of them linked.
bool PageHolds(const std::string& path, std::size_t entries, std::size_t links) {
  const std::string page = ReadFile(path);
  return Occurrences(page, "<img ") == entries && Occurrences(page, "<a href=\"high/") == links;
}

void Check(benchmark::State& state, bool ok, const char* what) {
  if (!ok) state.SkipWithError(what);
}

void PerPicture(benchmark::State& state, std::size_t pictures) {
  state.counters["per_picture"] = benchmark::Counter(
      static_cast<double>(pictures),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void LowHigh(benchmark::State& state, const PictureFolders& folders) {
  for (auto _ : state) {
    if (!RunLowHigh(folders.root)) state.SkipWithError("the low-to-high run failed");
  }
  Check(state, PageHolds(folders.root + "/index.htm", folders.thumbnails, folders.linkedLow),
        "the low-to-high page lacks pictures or links");
  PerPicture(state, folders.thumbnails);
}

void HighLow(benchmark::State& state, const PictureFolders& folders) {
  for (auto _ : state) {
    if (!RunHighLow(folders.root)) state.SkipWithError("the high-to-low run failed");
  }
  Check(state, PageHolds(folders.root + "/high/index.htm", folders.photos, folders.linkedHigh),
        "the high-to-low page lacks pictures or links");
  PerPicture(state, folders.photos);
}

// The direct run writes its own page, which must equal the indexed run's.
void OneSearchPerPicture(benchmark::State& state, const PictureFolders& folders) {
  if (chdir(folders.root.c_str()) != 0) state.SkipWithError("no picture folder");
  for (auto _ : state) {
    SilentHost host;
    MakeGalleryOneSearchPerPicture(Settings("one-search.htm"), host);
  }
  Check(state,
        RunLowHigh(folders.root) &&
            ReadFile(folders.root + "/one-search.htm") == ReadFile(folders.root + "/index.htm"),
        "the direct run wrote another page than the indexed run");
  PerPicture(state, folders.thumbnails);
}

// Whole processes: the command's wall time, and its peak memory as a counter.
void Process(benchmark::State& state, const std::vector<std::string>& argv,
             const std::string& folder) {
  double peak = 0;
  for (auto _ : state) {
    ProcessRun run = RunProcess(argv, folder);
    if (!run.ok) state.SkipWithError("the command failed");
    peak = std::max(peak, run.peakMiB);
  }
  state.counters["peak_MiB"] = peak;
}

std::string SelfPath() {
  std::vector<char> path(4096);
  ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  return length > 0 ? std::string(path.data(), length) : std::string("gallery_bench");
}

void Register(const PictureFolders& folders, std::size_t n) {
  const std::string self = SelfPath();
  const std::string& root = folders.root;
  auto add = [n](const char* name, auto run) {
    benchmark::RegisterBenchmark(name, run)
        ->Arg(static_cast<int64_t>(n))
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  };
  add("ListingLsU", [root](benchmark::State& s) { Process(s, {"ls", "-U", "low", "high"}, root); });
  add("ListingFind", [root](benchmark::State& s) {
    Process(s, {"find", "low", "high", "-name", "*.jpg"}, root);
  });
  add("ProcessLowHigh", [self, root](benchmark::State& s) {
    Process(s, {self, "--once=low-to-high", root}, root);
  });
  add("ProcessHighLow", [self, root](benchmark::State& s) {
    Process(s, {self, "--once=high-to-low", root}, root);
  });
  add("LowHigh", [folders](benchmark::State& s) { LowHigh(s, folders); });
  add("HighLow", [folders](benchmark::State& s) { HighLow(s, folders); });
  if (n <= 10000) {
    // Quadratic: at 10,000 pictures one run takes long enough to count once.
    auto* direct = benchmark::RegisterBenchmark(
                       "OneSearchPerPicture",
                       [folders](benchmark::State& s) { OneSearchPerPicture(s, folders); })
                       ->Arg(static_cast<int64_t>(n))
                       ->UseRealTime()
                       ->Unit(benchmark::kMillisecond);
    if (n > 1000) direct->Iterations(1)->Repetitions(1);
  }
}

std::vector<std::size_t> ParseSizes(const char* text) {
  std::vector<std::size_t> sizes;
  for (const char* at = text; *at;) {
    char* end;
    unsigned long long n = std::strtoull(at, &end, 10);
    if (end == at || n == 0) return {};
    sizes.push_back(n);
    at = *end == ',' ? end + 1 : end;
    if (*end && *end != ',') return {};
  }
  return sizes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strncmp(argv[1], "--once=", 7) == 0) {
    const std::string kind = argv[1] + 7;
    if (kind == "low-to-high") return RunLowHigh(argv[2]) ? 0 : 1;
    if (kind == "high-to-low") return RunHighLow(argv[2]) ? 0 : 1;
    std::fprintf(stderr, "gallery_bench: unknown run %s\n", kind.c_str());
    return 2;
  }

  benchmark::Initialize(&argc, argv);
  std::string picturesDir = "bench-pictures";
  std::vector<std::size_t> sizes = {1000, 10000, 100000};
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--pictures_dir=", 15) == 0) {
      picturesDir = argv[i] + 15;
    } else if (std::strncmp(argv[i], "--sizes=", 8) == 0 && !ParseSizes(argv[i] + 8).empty()) {
      sizes = ParseSizes(argv[i] + 8);
    } else {
      std::fprintf(stderr, "gallery_bench: unknown argument %s\n", argv[i]);
      return 2;
    }
  }

  for (std::size_t n : sizes) {
    const PictureFolders folders = MakePictureFolders(picturesDir, n);
    if (folders.root.empty()) {
      std::fprintf(stderr, "gallery_bench: cannot make %zu pictures in %s\n", n,
                   picturesDir.c_str());
      return 1;
    }
    Register(folders, n);
  }
  Figures figures;
  benchmark::RunSpecifiedBenchmarks(&figures);
  PrintSummary(figures, sizes);
  benchmark::Shutdown();
  return 0;
}
