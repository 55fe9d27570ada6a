// The parameter-file buttons: save through the save dialog, save the defaults, load through
// the open dialog; the hidden twins run the same handlers.

#include <deque>

#include "mainwindow/grid_fixture.h"
#include "vcl/dialogs.h"
#include "vcl/scripted_dialogs.h"

namespace tolvira::test {
namespace {

// Routes the file dialogs to a script and places the program in the test folder, so that
// default.tvq is written there too.
class ParamButtonsTest : public GridTest {
 protected:
  ParamButtonsTest() {
    Application().fileDialogHost = &dialogs;
    programPath = folder.text("tolvira");
  }
  // Queues the reply for one dialog; no name stands for a cancelled dialog.
  void answer(std::optional<std::string> name) {
    if (name)
      dialogs.script.push_back(FileDialogChoice{folder.text(*name), 1});
    else
      dialogs.script.push_back(std::nullopt);
  }
  ScriptedDialogs dialogs;
};

TEST_F(ParamButtonsTest, SaveButtonsWriteTheChosenFile) {
  TForm0& f = createdForm();
  form->setPosition(1, U"pic_rnd");
  for (TControl* button : std::initializer_list<TControl*>{&f.SpeedButton4, &f.b_save}) {
    const std::string name = toUtf8(button->name()) + ".tvq";
    answer(name);
    button->userClick();
    EXPECT_EQ(folder.read(name).substr(0, 9), "pic_rnd\r\n") << name;
  }
  answer(std::nullopt);
  f.SpeedButton4.userClick();
  EXPECT_EQ(dialogs.titles(), (std::vector<Text>{U"Save", U"Save", U"Save"}));
  EXPECT_FALSE(folder.exists("untitled.tvq"));
}

TEST_F(ParamButtonsTest, SaveDefaultsWritesDefaultTvqBesideTheProgram) {
  TForm0& f = createdForm();
  form->setPosition(4, U"pic_date");
  f.save_def.userClick();
  EXPECT_TRUE(dialogs.titles().empty());
  EXPECT_NE(folder.read("default.tvq").find("\r\n\r\n\r\npic_date\r\n"), std::string::npos);
}

TEST_F(ParamButtonsTest, OpenButtonsLoadTheChosenFile) {
  TForm0& f = createdForm();
  form->setPosition(1, U"pic_nn");
  f.save_def.userClick();
  for (TControl* button : std::initializer_list<TControl*>{&f.SpeedButton5, &f.b_open}) {
    SCOPED_TRACE(toUtf8(button->name()));
    setPositions(*form, {});
    answer(std::nullopt);
    button->userClick();  // cancelled: nothing loaded
    EXPECT_EQ(form->positions()[0], U"");
    answer("default.tvq");
    button->userClick();
    EXPECT_EQ(form->positions()[0], U"pic_nn");
    EXPECT_EQ(f.get_1.caption(), U"");
  }
  EXPECT_EQ(dialogs.titles(), std::vector<Text>(4, U"Open"));
}

// A save refused for a character names the control by what the user sees of it: its help
// text and its tab's, not its name in the window definition.
TEST_F(ParamButtonsTest, ARefusedSaveNamesTheControlAsTheUserSeesIt) {
  TForm0& f = createdForm();
  const std::string refused =
      ": the text holds a character that cannot be saved in a parameter file";
  const struct {
    TEdit& edit;
    const char* name;
  } cases[] = {
      {f.Edit6, "Search string (Replacer parameters bar)"},
      {f.Edit2, "Counter length (Element \"counter\" parameters bar)"},
      {f.Edit4, "New extention mask (Main bar)"},
      {f.Edit1, "File mask"},  // on the bottom bar, no tab
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Text before = c.edit.text();
    c.edit.setText(U"日本");
    errors.clear();
    Application().dispatch([&f] { f.save_def.userClick(); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(toUtf8(errors[0].text), c.name + refused);
    c.edit.setText(before);
  }
  EXPECT_FALSE(folder.exists("default.tvq"));
}

}  // namespace
}  // namespace tolvira::test
