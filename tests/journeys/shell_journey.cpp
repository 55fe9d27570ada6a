// The shell actions clicked on the desktop: the help button and the maker's two links reach
// the desktop's "open" (here a recording handler in place of a browser) with a target that
// exists or is well formed.

#include <QDesktopServices>
#include <QFileInfo>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "journeys/desktop.h"
#include "ui/test_registry.h"
#include "ui/qt_application.h"

namespace tolvira::journeys {

/// Keeps every address the desktop was asked to open.
class RecordingOpener : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kSchemes[] = {"file", "mailto", "http", "https"};
  RecordingOpener() {
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  ~RecordingOpener() override {
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
  }
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

class ShellJourney : public QObject {
  Q_OBJECT

  static void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    RunningMainWindow::settle();
  }

  // A file address names a file that is there; a web or mail address is well formed.
  static bool opens(const QUrl& url) {
    if (!url.isValid()) return false;
    if (url.isLocalFile()) return QFileInfo(url.toLocalFile()).isFile();
    if (url.scheme() == "mailto") return url.path().contains('@');
    return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
  }

 private slots:
  void helpAndMakerLinksOpenWhatExists() {
    RunningMainWindow w({{"a.txt"}});
    // The help page below the program's folder.
    const std::filesystem::path help = w.folder() + "/bin/help/Tolvir_help.html";
    std::filesystem::create_directories(help.parent_path());
    std::ofstream(help) << "<html><body>Tolvira</body></html>";
    QtApplicationGlue glue(Application());
    RecordingOpener opener;
    QVERIFY(waitActive(w.window()));
    TForm0& f = w.form();
    click(w.widget(f.help_butt));
    click(w.widget(f.Label3));
    click(w.widget(f.Image1));
    QCOMPARE(opener.opened.size(), 3);
    for (const QUrl& url : opener.opened) QVERIFY2(opens(url), qPrintable(url.toString()));
    QCOMPARE(QFileInfo(opener.opened[0].toLocalFile()), QFileInfo(QString::fromStdString(help)));
    QCOMPARE(opener.opened[1].scheme(), QString("mailto"));
  }
};

namespace {
const test::RegisterTest<ShellJourney> registered;
}

}  // namespace tolvira::journeys

#include "shell_journey.moc"
