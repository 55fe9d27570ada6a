#include "ui/run_window.h"

#include <QApplication>

#include "mainwindow/collation.h"
#include "mainwindow/entry.h"
#include "ui/main_window.h"
#include "ui/picture_readers_qt.h"
#include "ui/qt_application.h"
#include "ui/screenshot_hook.h"
#include "vcl/application.h"

namespace tolvira {

int runWithWindow(int argc, char** argv, const std::vector<Text>& pendingErrors) {
  QApplication app(argc, argv);
  registerQtPictureReaders();  // the viewer's gif, bmp, ico, emf and wmf
  // The grid sorts its keys with the user's collation.
  useUserCollation();
  app.setQuitOnLastWindowClosed(false);  // the main window's close ends the program
  QtApplicationGlue glue(Application());
  if (Form0 == nullptr) createApplicationWindows({commandLineArguments(argc, argv), {}, {}, {}});
  for (const Text& message : pendingErrors)
    Application().errorBoxHandler(Application().title(), message);
  int code = 0;
  {
    MainWindowUi ui(*Form0, *Form2);
    app.setWindowIcon(windowIcon());
    ui.onClosed = [] { QCoreApplication::quit(); };
    Application().dispatch([] { Form0->Show(); });
    installScreenshotHook(ui.mainHost().window());
    code = app.exec();
  }
  destroyApplicationWindows();
  return code;
}

}  // namespace tolvira
