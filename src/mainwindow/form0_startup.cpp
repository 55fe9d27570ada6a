// The last step of FormCreate: the default parameter file, then the command-line run.

#include <algorithm>
#include <ctime>
#include <utility>

#include "composer/file_lookups.h"
#include "composer/text_helpers.h"
#include "mainwindow/form0.h"
#include "params/param_dialogs.h"
#include "params/param_file.h"
#include "platform/clock.h"

namespace tolvira {
namespace {

// The seed of a start: milliseconds since midnight, universal time.
std::uint32_t millisecondsSinceMidnightUtc() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::uint32_t>((now.tv_sec % 86400) * 1000 + now.tv_nsec / 1000000);
}

// Whether composing a new name can raise or draws from the random generator: a file's own
// time or date (a file without a stamp raises), or the random string.
bool compositionHasEffects(const Positions& positions) {
  return std::any_of(positions.begin(), positions.end(), [](const Text& position) {
    return position == kPicFtime || position == kPicFdate || position == kPicRnd;
  });
}

}  // namespace

void TForm0::loadDefaultsAndRunCommandLine() {
  // Every kind of entry counts; a folder of that name gives 0 and is not loaded.
  const Text defaults = defaultParamsPath(exePath);
  if (getsize(defaults) > 0) loadParams(defaults);

  if (environment_.arguments.empty()) return;
  seedProcessRandom(millisecondsSinceMidnightUtc());
  runCommandLine(environment_.arguments.front());
  commandLineRunDone_ = true;
}

void TForm0::runCommandLine(const Text& argument) {
  factsLater_ = true;
  try {
    renameFromArgument(argument);
  } catch (...) {
    factsLater_ = false;
    takePendingFacts();  // the window opens next, showing every row's size and date
    throw;
  }
  factsLater_ = false;
}

void TForm0::renameFromArgument(const Text& argument) {
  const std::int32_t p = rpos(argument, U"/");
  // The folder before the last "/"; "/" alone before the mask names the root folder.
  const Text folder = p == 1 ? Text(U"/") : copy(argument, 1, p - 1);
  const Text mask = trim(copy(argument, p + 1, 100));
  // A mask other than the file list's has the new folder read twice: under the old mask as the
  // file list follows the folder list, then under the argument's. No window shows the grid in
  // between, and no row is selected, so the grid is built from the second reading alone; when
  // that reading fails, from the first, as the file list then keeps its names. The first
  // reading only holds the folder's entries and the second lists them, so the folder is read
  // once; the first one's names are made only when the window needs them.
  bool rebuildLeftOut = false;
  const Text oldMask = FileListBox1.mask();
  if (!folder.empty()) {
    auto rebuild = FileListBox1.OnChange;
    if (mask != oldMask) {
      FileListBox1.OnChange = [&rebuildLeftOut](TComponent*) { rebuildLeftOut = true; };
      holdNextReading_ = true;
    }
    try {
      DirectoryListBox1.setDirectory(folder);
    } catch (...) {
      FileListBox1.OnChange = std::move(rebuild);
      holdNextReading_ = false;
      heldReading_.reset();
      throw;
    }
    FileListBox1.OnChange = std::move(rebuild);
    holdNextReading_ = false;  // the folder was not read
  }

  try {
    Edit1.setText(mask);
    FileListBox1.setMask(mask);
  } catch (...) {
    if (heldReading_)
      FileListBox1.setItems(listHeldReading(oldMask));  // the first reading's names, rebuilt
    else if (rebuildLeftOut)
      FileListBox1Change(&FileListBox1);
    throw;
  }
  // Listed as the reading of the new mask would have, had none taken the entries.
  if (heldReading_) FileListBox1.setItems(listHeldReading(FileListBox1.mask()));
  FileListBox1.items();  // the first request reads the folder and builds the grid

  // No window will show the grid's new-name column, so the recomputes that a selection sets
  // off are left out where they can have no other effect: after selecting every row (unless a
  // composition could raise there, or draw random numbers the run then would not get), and
  // after the run's deselections.
  auto recompute = std::exchange(ListView1.OnSelectItem, nullptr);
  auto recomputeOnce = std::exchange(ListView1.OnSelectionChange, nullptr);
  if (compositionHasEffects(positions_)) {
    ListView1.OnSelectItem = recompute;
    ListView1.OnSelectionChange = recomputeOnce;
  }
  // Every row, as one action on the grid; no window is visible, so nothing takes the focus.
  ListView1.batch([this] {
    for (int i = 0; i < ListView1.itemCount(); ++i) ListView1.item(i).setSelected(true);
  });
  ListView1.OnSelectItem = nullptr;
  ListView1.OnSelectionChange = nullptr;
  const auto restore = [&] {
    ListView1.OnSelectItem = std::move(recompute);
    ListView1.OnSelectionChange = std::move(recomputeOnce);
  };
  // The run without its closing re-read: it would rebuild a grid that no window will show,
  // and the process ends right after it.
  try {
    renameSelectedRows();
  } catch (...) {
    // The window opens after a failure: its grid shows the new names of the rows still
    // selected, as a recompute after the last deselection does.
    restore();
    fire(ListView1.OnSelectionChange, &ListView1);
    throw;
  }
  restore();
}

}  // namespace tolvira
