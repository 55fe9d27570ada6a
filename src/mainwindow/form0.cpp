/*
 * Assembles the main window in stages, filling gaps in the environment, then laying out the
 * controls and attaching their handlers last, and finds owned components by name.
 */
#include "mainwindow/form0.h"

#include <utility>

#include "composer/system_services.h"
#include "platform/clock.h"
#include "platform/filesys.h"

namespace tolvira {

TForm0* Form0 = nullptr;
TForm2* Form2 = nullptr;

TForm0::TForm0(MainWindowEnvironment environment)
    : TForm(nullptr, U"Form0"), environment_(std::move(environment)) {
  // The parameter has been moved from, so the checks must read the member.
  if (!environment_.programPath) environment_.programPath = [] { return tolvira::programPath(); };
  if (!environment_.now) environment_.now = [] { return localNow(); };
  if (!environment_.services) environment_.services = std::make_shared<SystemComposerServices>();
  buildWindow();
  buildRegions();
  buildBottomBar();
  buildMainTab();
  buildNameCounterTabs();
  buildTimeDateTabs();
  buildOtherTabs();
  // Bound after the build steps, so setting Edit1 to "*.*" there does not run Edit1Change.
  bindEvents();
  bindHelpLine();
  bindGrid();
}

TForm0::~TForm0() = default;

void TForm0::buildWindow() {
  setCaption(U"Brelvox Tolvira v.9.1.1.");
  setClientSize(592, 421);
  // The minimum exceeds the client size by 8 and 29 pixels; zero sets no maximum.
  setConstraints({600, 450, 0, 0});  // outer size: borders and caption included
  setPosition(TPosition::poScreenCenter);
}

TComponent* TForm0::findComponent(const Text& name) const {
  // Linear search by exact name; the first match wins.
  for (TComponent* c : components())
    if (c->name() == name) return c;
  return nullptr;
}

}  // namespace tolvira
