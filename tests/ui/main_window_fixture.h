#pragma once
// The real main window on screen over a temporary folder of files: the entry block's two
// windows, hosted as the program hosts them, with the folder as the current folder.

#include <unistd.h>

#include <QCoreApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/entry.h"
#include "mainwindow/form0.h"
#include "ui/main_window.h"
#include "vcl/application.h"

namespace tolvira::test {

struct FileSpec {
  std::string name;
  std::size_t size = 0;
};

class RunningMainWindow {
 public:
  explicit RunningMainWindow(const std::vector<FileSpec>& files) {
    char pattern[] = "/tmp/tolvira_ui_XXXXXX";
    folder_ = mkdtemp(pattern);
    for (const FileSpec& f : files)
      std::ofstream(folder_ + "/" + f.name) << std::string(f.size, 'x');
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    Application() = TApplication{};
    const std::string program = folder_ + "/bin/tolvira";  // no default parameters there
    createApplicationWindows({{},
                              [program] { return fsText(program); },
                              [] { return DateTime{2024, 5, 6, 9, 5, 3}; },
                              {}});
    ui_ = std::make_unique<MainWindowUi>(*Form0, *Form2);
    Application().dispatch([] { Form0->Show(); });
    window()->activateWindow();
    exposed_ = QTest::qWaitForWindowExposed(window());
    settle();
  }

  ~RunningMainWindow() {
    ui_.reset();
    destroyApplicationWindows();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  RunningMainWindow(const RunningMainWindow&) = delete;
  RunningMainWindow& operator=(const RunningMainWindow&) = delete;

  TForm0& form() const { return *Form0; }
  MainWindowUi& ui() const { return *ui_; }
  QWidget* window() const { return ui_->mainHost().window(); }
  QWidget* widget(const TControl& control) const { return ui_->mainHost().widgetFor(control); }
  template <class Adapter>
  Adapter* adapter(const TControl& control) const {
    return ui_->mainHost().adapter<Adapter>(control);
  }
  const std::string& folder() const { return folder_; }
  bool exposed() const { return exposed_; }

  /// Lets the posted work of the front end run (the grid shows its list once per turn).
  static void settle() { QCoreApplication::processEvents(); }

 private:
  std::string folder_;
  std::filesystem::path previous_;
  std::unique_ptr<MainWindowUi> ui_;
  bool exposed_ = false;
};

}  // namespace tolvira::test
