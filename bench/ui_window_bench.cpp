// The real main window on folders of 100,000 files, beside a bare listing of the same folder
// (readdir + fstatat + sort of the names): the window's start until the grid is shown, and a
// folder change until the grid shows the other folder; then the window's memory after a folder
// change. TOLVIRA_BENCH_FILES sets another count of files per folder (1000000 for the memory
// figure at a million files).

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/collation.h"
#include "mainwindow/entry.h"
#include "mainwindow/form0.h"
#include "platform/text.h"
#include "resident_memory.h"
#include "ui/main_window.h"

namespace tolvira {
namespace {

int fileCount() {
  const char* v = std::getenv("TOLVIRA_BENCH_FILES");
  const int n = v ? std::atoi(v) : 0;
  return n > 0 ? n : 100000;
}

// A temporary folder with two folders of fileCount() empty files each, "a" and "b".
class Folders {
 public:
  Folders() {
    char pattern[] = "/tmp/tolvira_bench_XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    root_ = pattern;
    for (const char* sub : {"/a", "/b"}) {
      const std::string folder = root_ + sub;
      if (mkdir(folder.c_str(), 0755) != 0) std::abort();
      char name[64];
      for (int i = 0; i < fileCount(); ++i) {
        std::snprintf(name, sizeof name, "/IMG_%07d.jpg", i);
        const int fd = ::open((folder + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) std::abort();
        ::close(fd);
      }
    }
  }
  ~Folders() {
    nftw(
        root_.c_str(), [](const char* p, const struct stat*, int, FTW*) { return remove(p); },
        16, FTW_DEPTH | FTW_PHYS);
  }
  std::string a() const { return root_ + "/a"; }
  std::string b() const { return root_ + "/b"; }

 private:
  std::string root_;
};

Folders& folders() {
  static Folders f;
  return f;
}

// The program's windows started in a folder, as the program starts: cwd is that folder.
class Window {
 public:
  explicit Window(const std::string& folder) {
    if (chdir(folder.c_str()) != 0) std::abort();
    const std::string program = folder + "/bin/tolvira";  // no default.tvq beside it
    createApplicationWindows({{}, [program] { return fsText(program); }, {}, {}});
    ui_ = std::make_unique<MainWindowUi>(*Form0, *Form2);
    Form0->Show();
    show();
  }
  ~Window() {
    ui_.reset();
    destroyApplicationWindows();
  }
  // What the screen shows: the posted passes of the event loop, then the visible rows drawn.
  void show() const {
    QCoreApplication::processEvents();
    ui_->grid()->view()->viewport()->repaint();
  }

 private:
  std::unique_ptr<MainWindowUi> ui_;
};

using bench::kMiB;
using bench::residentBytes;

// Baseline: every entry of the folder, one fstatat of each, the names sorted.
void BM_BareListing(benchmark::State& state) {
  const std::string folder = folders().a();
  for (auto _ : state) {
    DIR* dir = opendir(folder.c_str());
    const int fd = dirfd(dir);
    std::vector<std::string> names;
    while (const dirent* d = readdir(dir)) {
      struct stat st;
      if (fstatat(fd, d->d_name, &st, 0) == 0 && S_ISREG(st.st_mode)) names.emplace_back(d->d_name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    benchmark::DoNotOptimize(names.data());
  }
}

// From creating the windows until the grid of the start folder is drawn.
void BM_WindowStart(benchmark::State& state) {
  const std::string folder = folders().a();
  for (auto _ : state) {
    auto window = std::make_unique<Window>(folder);
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}

// A folder opened in the folder list until the grid shows it, between two folders of the same
// size.
void BM_FolderChange(benchmark::State& state) {
  Window window(folders().a());
  bool toB = true;
  for (auto _ : state) {
    Form0->DirectoryListBox1.userOpen(fsText(toB ? folders().b() : folders().a()));
    window.show();
    toB = !toB;
  }
}

// The process's resident memory once the window shows the second folder, and what it grew by
// since before the window was created, per row of the grid.
void BM_WindowMemoryAfterFolderChange(benchmark::State& state) {
  for (auto _ : state) {
    const long before = residentBytes();
    Window window(folders().a());
    Form0->DirectoryListBox1.userOpen(fsText(folders().b()));
    window.show();
    const long after = residentBytes();
    state.counters["rss_MiB"] = static_cast<double>(after) / kMiB;
    state.counters["growth_bytes_per_row"] =
        static_cast<double>(after - before) / static_cast<double>(fileCount());
  }
}

}  // namespace
}  // namespace tolvira

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  tolvira::folders();  // made before any timing
  tolvira::useUserCollation();  // as the program does at start-up
  // The memory figure first, while the heap is fresh.
  benchmark::RegisterBenchmark("BM_WindowMemoryAfterFolderChange",
                               tolvira::BM_WindowMemoryAfterFolderChange)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_BareListing", tolvira::BM_BareListing)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_WindowStart", tolvira::BM_WindowStart)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_FolderChange", tolvira::BM_FolderChange)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
