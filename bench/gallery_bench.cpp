// Times both gallery runs on folders of 1,000 to 1,000,000 pictures, and the direct
// one-search-per-picture run, against the floor (the two folders read, nothing
// more: floor_reader), `ls -U` and `find` on the same folders.
// Every gallery run is made in a process of its own, as a click makes it in a
// freshly started program: the run is timed inside that process (start-up left
// out), the process as a whole from outside, and its peak memory is its own.
//
//   gallery_bench [--pictures_dir=DIR] [--sizes=1000,10000,100000,1000000] [benchmark flags]
//   gallery_bench --once=low-to-high|high-to-low|one-search FOLDER
//       one run in FOLDER; prints its seconds and the process's peak memory in KiB
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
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
  bool OpenDocument(const std::string& path) override {
    opened.push_back(path);
    return true;
  }
  std::vector<std::string> messages;
  std::vector<std::string> opened;
};

GallerySettings Settings(const std::string& fileName) {
  GallerySettings settings;
  settings.fileName = fileName;
  settings.openWhenDone = false;
  return settings;
}

// Where each run writes its page, relative to the picture folders' root.
std::string PagePath(const std::string& kind) {
  return kind == "high-to-low"  ? "high/index.htm"
         : kind == "one-search" ? "one-search.htm"
                                : "index.htm";
}

// One run of `kind` in `root`; true when it ended by telling that the page is made.
bool Run(const std::string& kind, const std::string& root) {
  SilentHost host;
  if (kind == "high-to-low") {
    MakeGalleryHighLow(Settings("index.htm"), root + "/high", root + "/low", host);
  } else if (chdir(root.c_str()) != 0) {
    return false;
  } else if (kind == "low-to-high") {
    MakeGalleryLowHigh(Settings("index.htm"), host);
  } else if (kind == "one-search") {
    MakeGalleryOneSearchPerPicture(Settings("one-search.htm"), host);
  } else {
    return false;
  }
  return host.messages.size() == 1 && host.messages[0].find(" vytvorena") != std::string::npos;
}

// The largest resident set of this process so far, in KiB.
long PeakKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

int RunOnce(const std::string& kind, const std::string& root) {
  const auto start = std::chrono::steady_clock::now();
  const bool ok = Run(kind, root);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.9f %ld\n", seconds, PeakKiB());
  return ok ? 0 : 1;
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

std::string SelfPath() {
  std::vector<char> path(4096);
  ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  return length > 0 ? std::string(path.data(), static_cast<size_t>(length)) : "gallery_bench";
}

// The floor reader, built beside this program.
std::string FloorReaderPath() {
  const std::string self = SelfPath();
  const std::size_t slash = self.rfind('/');
  return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/floor_reader";
}

// A listing command: its whole-process wall time is the figure.
void Listing(benchmark::State& state, const std::vector<std::string>& argv,
             const std::string& root) {
  for (auto _ : state) {
    const ProcessRun run = RunProcess(argv, root);
    if (!run.ok) state.SkipWithError("the listing command failed");
    state.SetIterationTime(run.seconds);
  }
}

// A gallery run in a process of its own: the run's time as it measured it, the
// whole process's wall time and its peak memory as counters.
void GalleryRun(benchmark::State& state, const std::string& kind, const PictureFolders& folders) {
  double whole = 0, peakKiB = 0;
  for (auto _ : state) {
    const ProcessRun run =
        RunProcess({SelfPath(), "--once=" + kind, folders.root}, folders.root, true);
    double seconds = 0;
    long kib = 0;
    std::istringstream(run.output) >> seconds >> kib;
    if (!run.ok || seconds <= 0) state.SkipWithError(("the " + kind + " run failed").c_str());
    state.SetIterationTime(seconds);
    whole += run.seconds;
    peakKiB = std::max(peakKiB, static_cast<double>(kib));
  }
  state.counters["whole_s"] = benchmark::Counter(whole, benchmark::Counter::kAvgIterations);
  state.counters["peak_MiB"] = peakKiB / 1024;

  // The page must show every picture, linked where a partner exists; the direct
  // run's page must equal the indexed run's.
  const std::string page = folders.root + "/" + PagePath(kind);
  bool holds = kind == "high-to-low" ? PageHolds(page, folders.photos, folders.linkedHigh)
                                     : PageHolds(page, folders.thumbnails, folders.linkedLow);
  if (holds && kind == "one-search") {
    holds =
        Run("low-to-high", folders.root) && ReadFile(page) == ReadFile(folders.root + "/index.htm");
  }
  if (!holds) state.SkipWithError(("the " + kind + " page is not the expected one").c_str());
}

void Register(const PictureFolders& folders, std::size_t n) {
  const std::string root = folders.root;
  auto add = [n](const char* name, auto function) {
    return benchmark::RegisterBenchmark(name, function)
        ->Arg(static_cast<int64_t>(n))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  };
  add("Floor", [root](benchmark::State& s) {
    Listing(s, {FloorReaderPath(), "low", "high"}, root);
  });
  add("ListingLsU", [root](benchmark::State& s) { Listing(s, {"ls", "-U", "low", "high"}, root); });
  add("ListingFind", [root](benchmark::State& s) {
    Listing(s, {"find", "low", "high", "-name", "*.jpg"}, root);
  });
  add("LowHigh", [folders](benchmark::State& s) { GalleryRun(s, "low-to-high", folders); });
  add("HighLow", [folders](benchmark::State& s) { GalleryRun(s, "high-to-low", folders); });
  if (n <= 10000) {
    auto* direct = add("OneSearchPerPicture",
                       [folders](benchmark::State& s) { GalleryRun(s, "one-search", folders); });
    // Its time grows with the square of the pictures: at 10,000 one run is enough.
    if (n > 1000) direct->Iterations(1)->Repetitions(1);
  }
}

std::vector<std::size_t> ParseSizes(const char* text) {
  std::vector<std::size_t> sizes;
  for (const char* at = text; *at;) {
    char* end;
    const unsigned long long n = std::strtoull(at, &end, 10);
    if (end == at || n == 0 || (*end && *end != ',')) return {};
    sizes.push_back(n);
    at = *end ? end + 1 : end;
  }
  return sizes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strncmp(argv[1], "--once=", 7) == 0) return RunOnce(argv[1] + 7, argv[2]);

  benchmark::Initialize(&argc, argv);
  std::string picturesDir = "bench-pictures";
  std::vector<std::size_t> sizes = {1000, 10000, 100000, 1000000};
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
