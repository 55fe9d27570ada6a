// The parameter-file buttons of the main tab and their hidden twins.

#include "mainwindow/form0.h"
#include "mainwindow/help_table.h"
#include "params/param_dialogs.h"
#include "params/param_file.h"

namespace tolvira {

namespace {

ControlNamer namerOf(const TForm0& form) {
  return [&form](std::u32string_view control) { return form.visibleName(control); };
}

}  // namespace

void TForm0::b_saveClick(TComponent*) {
  if (const auto path = SaveDialog1.Execute())
    save_params(*this, positions_, *path, namerOf(*this));
}

void TForm0::save_defClick(TComponent*) {
  save_params(*this, positions_, defaultParamsPath(exePath), namerOf(*this));
}

void TForm0::b_openClick(TComponent*) {
  if (const auto path = OpenDialog1.Execute()) loadParams(*path);
}

void TForm0::loadParams(const Text& path) { load_params(*this, positions_, path);
}

// English, the language of the error messages; the control's own name is no help to the user,
// who sees the tabs as icons and the controls by what the help line says of them.
Text TForm0::visibleName(std::u32string_view control) const {
  const auto* c = dynamic_cast<const TControl*>(findComponent(Text(control)));
  Text own = c ? tolvira::gethelp(helpTable_, c, false) : Text{};
  if (own.empty()) return {};
  for (const TWinControl* p = c->parent(); p; p = p->parent())
    if (dynamic_cast<const TTabSheet*>(p)) {
      const Text tab = tolvira::gethelp(helpTable_, p, false);
      return tab.empty() ? own : own + U" (" + tab + U")";
    }
  return own;
}

}  // namespace tolvira
