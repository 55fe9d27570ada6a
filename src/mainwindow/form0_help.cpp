// The help line and the shell actions of the help button and the maker links.

#include "composer/file_lookups.h"
#include "mainwindow/form0.h"
#include "mainwindow/help_texts.h"
#include "mainwindow/maker_links.h"
#include "vcl/application.h"

namespace tolvira {

void TForm0::bindHelpLine() {
  // Panel2 and every control with a help row, except the drive box, whose kind of control
  // reports no pointer moves. Panel2 has no row, so its free area empties the line.
  auto handler = [this](TComponent* Sender) { DirectoryListBox1MouseMove(Sender); };
  Panel2.OnMouseMove = handler;
  for (const HelpText& text : helpTexts(makerEmail())) {
    if (text.control == U"DriveComboBox1") continue;
    if (auto* control = dynamic_cast<TControl*>(findComponent(text.control)))
      control->OnMouseMove = handler;
  }
}

Text TForm0::gethelp(const TComponent* control) const {
  return tolvira::gethelp(helpTable_, control, l_rus.checked());
}

void TForm0::DirectoryListBox1MouseMove(TComponent* Sender) {
  StatusBar1.setSimpleText(gethelp(Sender));
}

void TForm0::help_buttClick(TComponent*) {
  // Looked up afresh at every click.
  const Text path = helpFilePath(programFolderOf(exePath));
  if (getsize(path) > 0)
    Application().ShellOpen(path);
  else
    Application().MessageBox(
        U"Не могу найти файл помощи" + Text(1, U'\r') + U"[Can not find help file]", U"Tolvira",
        MB_OK);
}

void TForm0::Label3Click(TComponent*) { Application().ShellOpen(U"mailto:" + makerEmail()); }

void TForm0::Image1Click(TComponent*) {
  Application().ShellOpen(makerHomePage(programFolderOf(exePath)));
}

}  // namespace tolvira
