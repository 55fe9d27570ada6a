// Starts the built program on a virtual display (xvfb-run) over a folder of a few files, with
// the screenshot hook set, and checks the picture of its main window: it exists, it is as large
// as the window's client area at least, and it is not one plain colour.
//   screenshot_test <tolvira> <xvfb-run> <leak suppressions>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>

namespace {

int fail(const QString& why) {
  std::fprintf(stderr, "%s\n", qPrintable(why));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 4) return fail("usage: screenshot_test <tolvira> <xvfb-run> <leak suppressions>");
  QTemporaryDir folder(QDir::tempPath() + "/tolvira_shot_XXXXXX");
  if (!folder.isValid()) return fail("no temporary folder");
  for (const char* name : {"holiday_001.jpg", "holiday_002.jpg", "notes.txt", "README"}) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write("some bytes\n") < 0)
      return fail(QString("cannot write ") + name);
  }
  const QString shot = folder.filePath("window.png");

  QProcess program;
  program.setWorkingDirectory(folder.path());  // the folder list and the grid show it
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("TOLVIRA_SCREENSHOT", shot);
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("LSAN_OPTIONS", QString("suppressions=") + argv[3]);
  program.setProcessEnvironment(env);
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  program.start(argv[2], {"-a", "-s", "-screen 0 1024x768x24", argv[1]});
  if (!program.waitForStarted(10000)) return fail("xvfb-run did not start");
  if (!program.waitForFinished(50000)) {
    program.kill();
    return fail("the program did not end within 50 s");
  }
  if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
    return fail(QString("the program ended with %1").arg(program.exitCode()));

  QImage image(shot);
  if (image.isNull()) return fail("no picture at " + shot);
  // The client area keeps its start size 592 x 421 or the minimum, whichever is larger.
  if (image.width() < 592 || image.height() < 421 || image.width() > 1024 || image.height() > 768)
    return fail(QString("picture of %1 x %2").arg(image.width()).arg(image.height()));
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  if (colours.size() < 16) return fail(QString("only %1 colours").arg(colours.size()));
  std::printf("main window %d x %d, %lld colours\n", image.width(), image.height(),
              static_cast<long long>(colours.size()));
  return 0;
}
