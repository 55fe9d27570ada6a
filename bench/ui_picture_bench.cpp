// The peak memory of reading pictures: files of a few hundred bytes that claim 16384 pixels a
// side, the largest pictures that must show, and two readings in a row with the first picture
// still held, as the viewer holds its shown picture while it reads the next one. Each case
// runs in a child process that starts a Qt application, reads, draws the last picture
// stretched into a window-sized image, and ends; the counter peak_MiB is that process's peak
// resident memory, baseline_MiB the same for a child that reads nothing.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/text.h"
#include "ui/picture_readers_qt.h"
#include "ui/static_adapters.h"
#include "ui_readers/gif_bytes.h"
#include "ui_readers/metafile_bytes.h"
#include "viewer/jpeg_maker.h"
#include "viewer/picture_readers.h"

namespace tolvira {
namespace {

using test::JpegKind;
using test::makeJpeg;

// The files, made once in a temporary folder: name -> path.
const std::string& folder() {
  static const std::string path = [] {
    char pattern[] = "/tmp/tolvira_picture_bench_XXXXXX";
    std::string f = mkdtemp(pattern);
    auto write = [&f](const char* name, const std::string& bytes) {
      std::ofstream(f + "/" + name, std::ios::binary) << bytes;
    };
    write("claim.emf", test::makeEmf(433493, 433493));
    write("claim.wmf", test::makeWmf(9));
    write("claim_progressive.jpg", test::makeClaimingJpeg(true, 16384, 16384));
    write("claim_baseline.jpg", test::makeClaimingJpeg(false, 16384, 16384));
    write("camera.jpg", makeJpeg({8192, 6144, JpegKind::rgb, {40, 80, 120, 0}, false}));
    write("camera2.jpg", makeJpeg({8192, 6144, JpegKind::rgb, {90, 20, 10, 0}, false}));
    write("big.gif", test::makeGif(6000, 6000, {250, 120, 0}, {0, 0, 255}));
    // The largest JPEG within the budget.
    write("largest.jpg", makeJpeg({10000, 7700, JpegKind::rgb, {40, 80, 120, 0}, false}));
    {
      int argc = 1;
      char name[] = "bench";
      char* argv[] = {name, nullptr};
      // Only in a child: the benchmark process itself never starts Qt.
      const pid_t child = fork();
      if (child == 0) {
        QGuiApplication app(argc, argv);
        QImage image(6000, 6000, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        if (!image.save(QString::fromStdString(f + "/big.bmp"), "bmp")) _exit(1);
        // The largest BMP within the budget: Qt's reader keeps its own copy.
        image = QImage(6200, 6300, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        _exit(image.save(QString::fromStdString(f + "/largest.bmp"), "bmp") ? 0 : 1);
      }
      waitpid(child, nullptr, 0);
    }
    return f;
  }();
  return path;
}

// The peak resident memory in MiB of a child that reads the files in turn, holding each until
// the next one is read, and draws the last one stretched over 1000 x 800 pixels.
double childPeakMiB(const std::vector<std::string>& names) {
  const std::string& f = folder();
  const pid_t child = fork();
  if (child == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    registerQtPictureReaders();
    PictureRef shown;
    for (const std::string& n : names) {
      try {
        shown = readPicture(fromUtf8(f + "/" + n));
      } catch (const TolviraError&) {
        // refused: the shown picture stays
      }
    }
    if (shown) {
      PictureWidget widget(nullptr);
      widget.resize(1000, 800);
      widget.setPicture(shown, true);
      QImage out(1000, 800, QImage::Format_ARGB32_Premultiplied);
      widget.render(&out);
    }
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Peak(benchmark::State& state, const std::vector<std::string>& names) {
  double peak = 0;
  for (auto _ : state) peak = childPeakMiB(names);
  state.counters["peak_MiB"] = peak;
  static const double baseline = childPeakMiB({});
  state.counters["baseline_MiB"] = baseline;
}

BENCHMARK_CAPTURE(Peak, nothing, std::vector<std::string>{})->Iterations(1);
BENCHMARK_CAPTURE(Peak, emf_claiming_16384, std::vector<std::string>{"claim.emf"})->Iterations(1);
BENCHMARK_CAPTURE(Peak, wmf_claiming_15360, std::vector<std::string>{"claim.wmf"})->Iterations(1);
BENCHMARK_CAPTURE(Peak, progressive_jpeg_claiming_16384,
                  std::vector<std::string>{"claim_progressive.jpg"})
    ->Iterations(1);
BENCHMARK_CAPTURE(Peak, baseline_jpeg_claiming_16384,
                  std::vector<std::string>{"claim_baseline.jpg"})
    ->Iterations(1);
BENCHMARK_CAPTURE(Peak, every_claim_in_a_row,
                  std::vector<std::string>{"claim.emf", "claim.wmf", "claim_progressive.jpg",
                                           "claim_baseline.jpg"})
    ->Iterations(1);
BENCHMARK_CAPTURE(Peak, jpeg_50_megapixels, std::vector<std::string>{"camera.jpg"})->Iterations(1);
BENCHMARK_CAPTURE(Peak, two_jpegs_of_50_megapixels,
                  std::vector<std::string>{"camera.jpg", "camera2.jpg"})
    ->Iterations(1);
BENCHMARK_CAPTURE(Peak, bmp_6000_square, std::vector<std::string>{"big.bmp"})->Iterations(1);
BENCHMARK_CAPTURE(Peak, gif_6000_square, std::vector<std::string>{"big.gif"})->Iterations(1);
BENCHMARK_CAPTURE(Peak, gif_then_bmp_6000_square, std::vector<std::string>{"big.gif", "big.bmp"})
    ->Iterations(1);
// The worst the viewer meets: the largest picture shown while the largest reading runs.
BENCHMARK_CAPTURE(Peak, largest_jpeg_then_largest_bmp,
                  std::vector<std::string>{"largest.jpg", "largest.bmp"})
    ->Iterations(1);
BENCHMARK_CAPTURE(Peak, jpeg_50_megapixels_then_emf_claim,
                  std::vector<std::string>{"camera.jpg", "claim.emf"})
    ->Iterations(1);

}  // namespace
}  // namespace tolvira

BENCHMARK_MAIN();
