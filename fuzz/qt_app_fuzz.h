#pragma once
// The initialiser of the Qt readers' fuzz targets, each of which includes this once: the Qt
// application they need (image plugins, the SVG renderer's fonts), without a display, with the
// readers registered.

#include <QGuiApplication>
#include <cstdlib>

#include "ui/picture_readers_qt.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Lives until the process ends.
  static auto* app = new QGuiApplication(*argc, *argv);
  (void)app;
  tolvira::registerQtPictureReaders();
  return 0;
}
