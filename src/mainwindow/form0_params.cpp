// The parameter-file buttons of the main tab and their hidden twins.

#include "mainwindow/form0.h"
#include "mainwindow/positions_table.h"
#include "params/param_dialogs.h"
#include "params/param_file.h"

namespace tolvira {

void TForm0::b_saveClick(TComponent*) {
  if (const auto path = SaveDialog1.Execute()) save_params(*this, positions, *path);
}

void TForm0::save_defClick(TComponent*) {
  save_params(*this, positions, defaultParamsPath(exePath));
}

void TForm0::b_openClick(TComponent*) {
  if (const auto path = OpenDialog1.Execute()) load_params(*this, positions, *path);
}

}  // namespace tolvira
