// Composing the new names of a large folder: name + counter + string, with replace, letter
// case and letter replacement on, on fake services.

#include <benchmark/benchmark.h>

#include <vector>

#include "composer/composer.h"
#include "platform/text.h"

namespace tolvira {
namespace {

// Answers with constants, so the benchmark touches no clock or file system. The three positions
// chosen below never ask for them, but the interface needs all four.
class BenchServices final : public ComposerServices {
 public:
  DateTime now() override { return DateTime{2024, 3, 7, 9, 5, 7}; }
  std::optional<DateTime> lastWriteStamp(const Text&) override {
    return DateTime{2024, 3, 7, 14, 3, 26};
  }
  std::int64_t sizeOf(const Text&) override { return 1536; }
  // Cycles through 0 to bound - 1 instead of drawing. The unsigned state wraps round without
  // overflow.
  int randomBelow(int bound) override { return static_cast<int>(state_++ % bound); }

 private:
  unsigned state_ = 0;
};

constexpr int kRows = 100000;

// Mixes Cyrillic and Latin base names and two extensions: row 0 is IMG_0.jpeg, row 1 is
// Фото_отпуска_1.JPG.
std::vector<ComposerRow> makeRows() {
  std::vector<ComposerRow> rows;
  rows.reserve(kRows);
  const Text folder = U"/home/user/Фото/Отпуск 2024";
  for (int i = 0; i < kRows; ++i) {
    Text base = (i % 2 ? U"Фото_отпуска_" : U"IMG_") + fromUtf8(std::to_string(i));
    Text ext = i % 3 ? U"JPG" : U"jpeg";
    // Must be built before the next line moves base and ext away.
    Text own = folder + U"/" + base + U"." + ext;
    rows.push_back({folder, std::move(base), std::move(ext), std::move(own)});
  }
  return rows;
}

void BM_ComposeNames(benchmark::State& state) {
  const std::vector<ComposerRow> rows = makeRows();
  RenameOptions options;
  options.ed_str = U"_лето";
  // Counters keep their last five characters, so under the decimal kind row 100000 gets "00000".
  options.UpDown1 = 5;
  options.isrepl = true;
  options.Edit6 = U"_";
  options.Edit7 = U"-";
  options.iscaps = true;
  options.RadioButton1 = false, options.RadioButton4 = true;
  options.repllit = true;
  Positions positions;
  positions[0] = U"pic_name";
  positions[1] = U"pic_nn";
  positions[2] = U"pic_str";
  BenchServices services;
  for (auto _ : state) {
    // Restarts for each iteration, so every pass composes the same names.
    std::int32_t counter = 1;
    for (const ComposerRow& row : rows) {
      Text name = composeNewName(options, positions, row, counter++, false, services);
      benchmark::DoNotOptimize(name);
    }
  }
  // Seconds per name, shown with its SI prefix (e.g. 600ns).
  state.counters["per_name"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kRows,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ComposeNames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvira

BENCHMARK_MAIN();
