// The preview grid on a folder of 100,000 files, each figure beside a bare baseline over the
// same data: reading and rebuilding vs readdir + fstatat, recomputing every selected row vs
// composing the same names, select all, and the memory the grid of 100,000 rows takes.

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "composer/composer.h"
#include "composer/system_services.h"
#include "mainwindow/collation.h"
#include "mainwindow/form0.h"
#include "mainwindow/grid_row.h"
#include "platform/paths.h"
#include "resident_memory.h"

namespace tolvira {
namespace {

constexpr int kFiles = 100000;
std::string folderBytes;  // made in main, removed at the end

// 100,000 files of various sizes and stamps, created in shuffled order so that the folder's
// own order is not the sorted one.
void makeFolder() {
  char pattern[] = "/tmp/tolvira_bench_XXXXXX";
  if (mkdtemp(pattern) == nullptr) std::abort();
  folderBytes = pattern;
  std::vector<int> order(kFiles);
  for (int i = 0; i < kFiles; ++i) order[static_cast<std::size_t>(i)] = i;
  std::shuffle(order.begin(), order.end(), std::mt19937(7));
  char name[64];
  for (int i : order) {
    std::snprintf(name, sizeof name, "/%s_%06d.%s", i % 2 ? "IMG" : "Фото", i,
                  i % 3 ? "jpg" : "png");
    const std::string path = folderBytes + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ftruncate(fd, (i * 7919) % 5000000) != 0) std::abort();
    ::close(fd);
    const timespec times[2] = {{0, UTIME_OMIT}, {1500000000 + i * 61, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
  }
}

void removeFolder() {
  nftw(
      folderBytes.c_str(), [](const char* p, const struct stat*, int, FTW*) { return remove(p); },
      16, FTW_DEPTH | FTW_PHYS);
}

/// A window on the folder with every file read into the grid.
std::unique_ptr<TForm0> windowOnFolder() {
  auto form = std::make_unique<TForm0>();
  form->DirectoryListBox1.setDirectory(fsText(folderBytes));
  form->FileListBox1.items();
  if (form->ListView1.itemCount() != kFiles) std::abort();
  return form;
}

using bench::kMiB;
using bench::residentBytes;

// First, while the heap is fresh: what building the grid of 100,000 rows adds.
void BM_GridMemory(benchmark::State& state) {
  for (auto _ : state) {
    const long rss = residentBytes();
    const std::size_t heap = mallinfo2().uordblks;
    auto form = windowOnFolder();
    state.counters["rss_growth_MiB"] = static_cast<double>(residentBytes() - rss) / kMiB;
    const std::size_t grown = mallinfo2().uordblks - heap;
    state.counters["heap_growth_MiB"] = static_cast<double>(grown) / kMiB;
    state.counters["heap_bytes_per_row"] = static_cast<double>(grown) / kFiles;
  }
}
BENCHMARK(BM_GridMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Baseline: every entry of the folder and one fstatat of it.
void BM_BareReaddirFstatat(benchmark::State& state) {
  for (auto _ : state) {
    DIR* dir = opendir(folderBytes.c_str());
    const int fd = dirfd(dir);
    long total = 0;
    while (const dirent* d = readdir(dir)) {
      struct stat st;
      if (fstatat(fd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) total += st.st_size;
    }
    closedir(dir);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_BareReaddirFstatat)->Unit(benchmark::kMillisecond);

// A reading of the file list: the listing, the sort of the names, and the rebuild of the rows
// (one lookup of each file, the sort of the rows).
void BM_ReadAndRebuild(benchmark::State& state) {
  auto form = windowOnFolder();
  for (auto _ : state) form->FileListBox1.read();
}
BENCHMARK(BM_ReadAndRebuild)->Unit(benchmark::kMillisecond);

// A rebuild alone, as a header click starts it (the deselection finds nothing selected).
void BM_HeaderClickRebuild(benchmark::State& state) {
  auto form = windowOnFolder();
  for (auto _ : state) form->ListView1.userColumnClick(1);
}
BENCHMARK(BM_HeaderClickRebuild)->Unit(benchmark::kMillisecond);

Positions nameAndCounter() {
  Positions p;
  p[0] = Text(kPicName);
  p[1] = Text(kPicNn);
  return p;
}

void placeNameAndCounter(TForm0& form) {
  const Positions p = nameAndCounter();
  form.setPosition(1, p[0]);
  form.setPosition(2, p[1]);
}

// Baseline: the same names composed in a loop over rows made beforehand.
void BM_BareCompose(benchmark::State& state) {
  auto form = windowOnFolder();
  const RenameOptions options = form->readOptions();
  const Positions p = nameAndCounter();
  std::vector<ComposerRow> rows;
  for (int i = 0; i < kFiles; ++i) {
    const std::vector<Text>& cells = form->ListView1.item(i).subItems();
    const Text folder = form->DirectoryListBox1.directory();
    rows.push_back({folder, cells[0], cells[1], joinPath(folder, cells[kListedNameItem])});
  }
  SystemComposerServices services;
  for (auto _ : state) {
    std::int32_t counter = 1;
    for (const ComposerRow& row : rows) {
      Text name = composeNewName(options, p, row, counter++, false, services);
      benchmark::DoNotOptimize(name);
    }
  }
}
BENCHMARK(BM_BareCompose)->Unit(benchmark::kMillisecond);

// The recompute of 100,000 selected rows: the refresh button.
void BM_RecomputeSelected(benchmark::State& state) {
  auto form = windowOnFolder();
  placeNameAndCounter(*form);
  form->SpeedButton1Click(nullptr);
  for (auto _ : state) form->LoadList(nullptr);
}
BENCHMARK(BM_RecomputeSelected)->Unit(benchmark::kMillisecond);

// Select all on 100,000 rows: one recompute after the action.
void BM_SelectAll(benchmark::State& state) {
  auto form = windowOnFolder();
  placeNameAndCounter(*form);
  int recomputes = 0;
  form->onRefreshGrid = [&](bool) { ++recomputes; };
  for (auto _ : state) {
    form->SpeedButton1Click(nullptr);
    state.PauseTiming();
    form->SpeedButton2Click(nullptr);
    state.ResumeTiming();
  }
  // Each iteration also deselects, which is one more recompute.
  state.counters["recomputes_per_select_all"] =
      static_cast<double>(recomputes) / static_cast<double>(state.iterations()) - 1;
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvira

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tolvira::useUserCollation();  // as the program does at start-up
  benchmark::AddCustomContext("LC_COLLATE", std::setlocale(LC_COLLATE, nullptr));
  tolvira::makeFolder();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  tolvira::removeFolder();
  return 0;
}
