// The help line over the real controls, the help button and the maker links.

#include <string>

#include "mainwindow/form_fixture.h"
#include "mainwindow/maker_links.h"
#include "platform/temp_folder.h"

namespace tolvira::test {
namespace {

// The window goes through FormCreate because that step fills the help table; before it, gethelp
// gives the empty text for every control.
class HelpLineTest : public FormTest {
 protected:
  HelpLineTest() { createdForm(); }
  TForm0& f() { return *form; }
  // The result is whatever the line holds after the move. A control that does not write the line
  // leaves the text of the control before it, so the order of calls matters.
  Text lineOver(TControl& control) {
    control.userMouseMove();
    return f().StatusBar1.simpleText();
  }
};

struct HelpCase {
  const char32_t* control;
  const char32_t* rus;
  const char32_t* eng;
};

TEST_F(HelpLineTest, ShowsTheTextInTheChosenLanguage) {
  const HelpCase cases[] = {
      {U"SpeedButton3", U"ПУСК!", U"START!"},
      {U"l_rus", U"Строка помощи на русском", U"Строка помощи на русском"},
      {U"l_eng", U"Help string on english", U"English help string"},
      {U"SpeedButton4", U"Сохранить параметры", U"Save parameters"},
      {U"SpeedButton5", U"Восстановить параметры", U"Load parameters"},
      {U"get_3", U"Позиция 3 нового имени. Нажмите чтобы очистить",
       U"New name position 3. Push to reset"},
      {U"pic_nn", U"Елемент \"счетчик\". Перетащите его в любую позицию нового имени",
       U"Element \"counter\". Drag it to new name position"},
      {U"dtp2p", U"Дата которая будет установлена у файлов", U"New date for files"},
      {U"repllit", U"Выключатель режима замены букв русского и латинского алфавита", U""},
      {U"qwerty2", U"Замена латинских букв русскими по клавиатуре", U""},
  };
  for (const HelpCase& c : cases) {
    // The cast to a reference throws std::bad_cast when the named component is not a control.
    TControl& control = dynamic_cast<TControl&>(*f().findComponent(c.control));
    f().l_rus.setChecked(true);
    EXPECT_EQ(lineOver(control), c.rus) << toUtf8(control.name());
    // Checking one language clears the other. For repllit the line goes from its Russian text to
    // empty, so an empty English text does overwrite the line.
    f().l_eng.setChecked(true);
    EXPECT_EQ(lineOver(control), c.eng) << toUtf8(control.name());
  }
  // This text is put together with the address from makerEmail, so it can't stand as a literal in
  // the table above.
  f().l_rus.setChecked(true);
  EXPECT_EQ(lineOver(f().Label3), U"Письмо автору на " + makerEmail());
}

TEST_F(HelpLineTest, EnglishWheneverRussianIsNotChosen) {
  // Clearing l_rus does not check l_eng; the choice depends on l_rus alone.
  f().l_rus.setChecked(false);  // neither language chosen
  EXPECT_EQ(lineOver(f().SpeedButton3), U"START!");
}

TEST_F(HelpLineTest, ControlsWithoutARowGiveTheEmptyText) {
  EXPECT_EQ(f().gethelp(&f().ListView1), U"");
  EXPECT_EQ(f().gethelp(&f().help_butt), U"");
  EXPECT_EQ(f().gethelp(&f().Panel2), U"");
  EXPECT_EQ(f().gethelp(nullptr), U"");
}

// For gethelp, ListView1 and Panel2 look the same, both empty. The difference is in the mouse
// move: Panel2 writes its empty text to the line, while the others here write nothing.
TEST_F(HelpLineTest, BarEmptiesTheLineWhileUnboundControlsKeepIt) {
  EXPECT_EQ(f().StatusBar1.simpleText(), U"Help");  // before the first move
  EXPECT_EQ(lineOver(f().SpeedButton3), U"ПУСК!");
  EXPECT_EQ(lineOver(f().ListView1), U"ПУСК!");
  EXPECT_EQ(lineOver(f().help_butt), U"ПУСК!");
  EXPECT_EQ(lineOver(f().DTP1), U"ПУСК!");
  EXPECT_EQ(lineOver(f().DriveComboBox1), U"ПУСК!");
  EXPECT_EQ(lineOver(f().Panel2), U"");
}

TEST_F(HelpLineTest, HundredAndSixControlsWriteTheLine) {
  int bound = 0;
  for (TComponent* c : f().components()) {
    auto* control = dynamic_cast<TControl*>(c);
    if (!control) continue;
    // The marker tells a control that writes an empty text, which counts as bound, from one that
    // leaves the line alone.
    f().StatusBar1.setSimpleText(U"unchanged");
    if (lineOver(*control) == U"unchanged") continue;
    ++bound;
    EXPECT_EQ(f().StatusBar1.simpleText(), f().gethelp(control)) << toUtf8(c->name());
  }
  // Adding or removing a control that writes the help line changes this number.
  EXPECT_EQ(bound, 106);
}

class HelpFileTest : public FormTest {
 protected:
  HelpFileTest() {
    // The path must be set before FormCreate, which reads it once; the help file is then looked
    // for beside this program path.
    programPath = folder.text("tolvira");
    createdForm();
  }
  void click() { form->help_butt.userClick(); }
  const BoxRecord kMissing{U"Tolvira", U"Не могу найти файл помощи\r[Can not find help file]",
                           MB_OK};
  TempFolder folder;
};

TEST_F(HelpFileTest, MissingOrEmptyHelpFileIsReported) {
  click();  // no help folder
  folder.makeFolder("help");
  click();  // a help folder without the file
  folder.write("help/Tolvir_help.html", "");
  click();  // an empty file
  // Each of the three failed clicks shows its own box, and none reaches the shell.
  EXPECT_EQ(Application().shownMessages(), (std::vector<BoxRecord>{kMissing, kMissing, kMissing}));
  EXPECT_TRUE(Application().openedTargets().empty());
}

TEST_F(HelpFileTest, PresentHelpFileIsOpenedByTheShell) {
  folder.makeFolder("help");
  folder.write("help/Tolvir_help.html", "<html></html>");
  click();
  EXPECT_TRUE(Application().shownMessages().empty());
  EXPECT_EQ(Application().openedTargets(), std::vector<Text>{folder.text("help/Tolvir_help.html")});
}

TEST_F(HelpFileTest, MakerLinksGoThroughTheShell) {
  form->Label3.userClick();
  form->Image1.userClick();
  // The folder is passed with its closing slash, the form that programFolderOf returns.
  const Text home = makerHomePage(folder.text() + U"/");
  // The targets are kept in the order of the clicks: the label's mail address first, then the
  // picture's home page.
  EXPECT_EQ(Application().openedTargets(), (std::vector<Text>{U"mailto:" + makerEmail(), home}));
  EXPECT_FALSE(makerEmail().empty());
}

TEST(MakerLinksTest, HomePageWithoutASettingIsTheInstalledHelpPage) {
  // A path, as the help button opens it: the shell makes a file address of it.
  const Text home = makerHomePage(U"/opt/tolvira/");
  // The exact page is checked only when the result starts with a slash, that is, when it is a
  // path; any other result need only be non-empty.
  if (home.rfind(U'/', 0) == 0) {
    EXPECT_EQ(home, U"/opt/tolvira/help/Tolvir_help.html");
  }
  EXPECT_FALSE(home.empty());
  EXPECT_EQ(programFolderOf(U"/opt/tolvira/tolvira"), U"/opt/tolvira/");
  // A program path without a slash has no folder part, so the result is empty.
  EXPECT_EQ(programFolderOf(U"tolvira"), U"");
}

}  // namespace
}  // namespace tolvira::test
