// Typing into the name mask of the real main window with 100,000 selected rows: the recompute
// of every new name, then the grid showing it (one pass over the list, one repaint of the
// visible rows). The second benchmark times the grid's share alone, after a recompute.

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "mainwindow/entry.h"
#include "mainwindow/form0.h"
#include "ui/main_window.h"
#include "vcl/application.h"

namespace tolvira {
namespace {

constexpr int kRows = 100000;

// The window over a folder of kRows files, every row selected, name and counter placed.
class Window {
 public:
  Window() {
    char pattern[] = "/tmp/tolvira_bench_XXXXXX";
    folder_ = mkdtemp(pattern);
    for (int i = 0; i < kRows; ++i) std::ofstream(folder_ + "/IMG_" + std::to_string(i) + ".jpg");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    const std::string program = folder_ + "/bin/tolvira";
    createApplicationWindows({{}, [program] { return fsText(program); }, {}, {}});
    Form0->setPosition(1, U"pic_name");
    Form0->setPosition(2, U"pic_nn");
    ui_ = std::make_unique<MainWindowUi>(*Form0, *Form2);
    Form0->Show();
    Form0->SpeedButton1Click(nullptr);  // select all: one recompute
    QCoreApplication::processEvents();
  }
  ~Window() {
    ui_.reset();
    destroyApplicationWindows();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  QAbstractItemView* view() const { return ui_->grid()->view(); }

 private:
  std::string folder_;
  std::filesystem::path previous_;
  std::unique_ptr<MainWindowUi> ui_;
};

Window& window() {
  static Window w;
  return w;
}

// What the screen shows after the change: the grid's posted pass, then the visible rows drawn.
void show(QAbstractItemView* view) {
  QCoreApplication::processEvents();
  view->viewport()->repaint();
}

void BM_TypeIntoNameMaskAndShow(benchmark::State& state) {
  Window& w = window();
  bool flip = false;
  for (auto _ : state) {
    Form0->Edit3.userType(flip ? U"*" : U"*_");  // its change handler recomputes
    flip = !flip;
    show(w.view());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_GridShowsARecompute(benchmark::State& state) {
  Window& w = window();
  for (auto _ : state) {
    state.PauseTiming();
    Form0->LoadList(nullptr);
    state.ResumeTiming();
    show(w.view());
  }
}

BENCHMARK(BM_TypeIntoNameMaskAndShow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridShowsARecompute)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvira

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
