#pragma once
// A window in memory with every control a parameter file reaches, by its real name, kind and
// radio-group parent, holding the values of a fresh start. Every handler records the name of
// its control, so a test sees which handlers a load set off and in what order. The folder
// list enters folders without touching the file system. Shared by the tests and the fuzzer.

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "composer/positions.h"
#include "platform/errors.h"
#include "vcl/buttons.h"
#include "vcl/checks.h"
#include "vcl/edit.h"
#include "vcl/filectrls.h"
#include "vcl/form.h"
#include "vcl/image.h"
#include "vcl/pages.h"
#include "vcl/statics.h"
#include "vcl/updown.h"

namespace tolvira {

class ParamTestForm : public TForm {
 public:
  /// The folder shown at a fresh start (line 40 of a fresh save).
  static constexpr std::u32string_view kStartFolder = U"/home/user/Фото";

  ParamTestForm() : TForm(nullptr, U"Form0") {
    auto& pages = make<TPageControl>(U"PageControl1", this);
    for (int i = 1; i <= 10; ++i) {
      auto& sheet = make<TTabSheet>(U"TabSheet" + digits(i), nullptr);
      sheet.setPageControl(&pages);
    }
    make<TPanel>(U"Panel2", this);
    make<TPanel>(U"Panel4", &sheet(4));
    make<TPanel>(U"Panel5", &sheet(4));
    make<TPanel>(U"Panel6", &sheet(5));
    make<TPanel>(U"Panel7", &sheet(5));

    for (int k = 1; k <= 9; ++k)
      make<TBitBtn>(U"get_" + digits(k), &sheet(1)).setCaption(digits(k));
    for (std::u32string_view name : kElementNames)
      make<TBitBtn>(name, &sheet(1)).setGlyph(namedPicture(Text(name), 16, 16));
    make<TImage>(U"EmptyPic", &sheet(1)).setVisible(false);

    const std::pair<std::u32string_view, std::u32string_view> edits[] = {
        {U"Edit4", U"*"},  {U"Edit2", U"003"},   {U"Edit5", U"1"},      {U"Edit3", U"*"},
        {U"ed_str", U""},  {U"Edit6", U""},      {U"Edit7", U""},       {U"Edit1", U"*.*"},
        {U"t_step", U"1"}, {U"Edit8", kLetters}, {U"rnd_lent", U"003"}, {U"rnd_str", kLetters}};
    for (const auto& [name, text] : edits) {
      TWinControl& parent =
          name == U"Edit1" ? static_cast<TWinControl&>(control<TPanel>(U"Panel2")) : sheet(1);
      auto& edit = make<TEdit>(name, parent);
      edit.setText(Text(text));
      edit.OnChange = recorder();
    }
    for (std::u32string_view name : {U"UpDown1", U"rnd_lenn"}) {
      auto& updown = make<TUpDown>(name, &sheet(name == U"UpDown1" ? 3 : 10));
      updown.setRange(1, 9);
      updown.setPosition(3);
      updown.OnClick = [this, name](TComponent*, TUDBtnType) { calls.emplace_back(name); };
    }
    for (std::u32string_view name :
         {U"isrepl", U"iscaps", U"th", U"tm", U"ts", U"dd", U"dm", U"dy", U"fth", U"ftm", U"fts",
          U"fdd", U"fdm", U"fdy", U"rnd_upper", U"setftime", U"setfdate", U"repllit"})
      make<TCheckBox>(name, &sheet(1)).OnClick = recorder();

    // Radio groups on their real parents; the first button of each is chosen at start.
    const std::pair<std::u32string_view, std::vector<std::u32string_view>> groups[] = {
        {U"TabSheet1", {U"l_rus", U"l_eng"}},
        {U"TabSheet2", {U"mask1", U"mask2"}},
        {U"TabSheet3", {U"RadioButton6", U"RadioButton7", U"RadioButton8"}},
        {U"Panel4", {U"tm_hms", U"tm_smh"}},
        {U"Panel5", {U"tmf_hms", U"tmf_smh"}},
        {U"Panel6", {U"dt_dmy", U"dt_ymd"}},
        {U"Panel7", {U"dtf_dmy", U"dtf_ymd"}},
        {U"TabSheet7", {U"rus2lat", U"lat2rus", U"qwerty", U"qwerty2"}},
        {U"TabSheet8",
         {U"RadioButton1", U"RadioButton2", U"RadioButton3", U"RadioButton4", U"RadioButton5"}},
        {U"TabSheet9", {U"r_byte", U"r_kbyte", U"r_mbyte"}},
        {U"TabSheet10", {U"rnd_abc", U"rnd_123", U"rnd_user"}}};
    for (const auto& [parent, buttons] : groups) {
      for (std::u32string_view name : buttons) {
        auto& radio = make<TRadioButton>(name, &control<TWinControl>(parent));
        radio.setChecked(name == buttons.front());
        radio.OnClick = recorder();
      }
      radioGroups.emplace_back(buttons.begin(), buttons.end());
    }

    auto& files = make<TFileListBox>(U"FileListBox1", this);
    auto& folders = make<TDirectoryListBox>(U"DirectoryListBox1", this);
    folders.setFileList(&files);
    folders.enterFolder = [this](const Text& folder) {
      if (folder.empty() || folder[0] != U'/' || missingFolders.count(folder))
        throw InOutError(kPathNotFound);
      return folder;
    };
    folders.setDirectory(Text(kStartFolder));
    folders.OnChange = recorder();
    auto& drives = make<TDriveComboBox>(U"DriveComboBox1", &control<TPanel>(U"Panel2"));
    drives.setDirList(&folders);
    drives.OnChange = recorder();
  }

  /// Gives every position and option a value other than its fresh-start one: texts with
  /// blanks and Cyrillic letters, every check box on, the last button of every radio group,
  /// other widths, another folder. Forgets the handler calls this makes.
  void changeEveryOption() {
    positions = {U"pic_name", U"", U"pic_nn",    U"",       U"pic_rnd",
                 U"PIC_NN",   U"", U"pic_fdate", U"pic_str"};
    for (TComponent* c : components()) {
      if (auto* e = dynamic_cast<TEdit*>(c)) e->setText(U" " + c->name() + U" ёЖ ");
      if (auto* b = dynamic_cast<TCheckBox*>(c)) b->setChecked(true);
    }
    for (const auto& group : radioGroups) control<TRadioButton>(group.back()).setChecked(true);
    control<TUpDown>(U"UpDown1").setPosition(7);
    control<TUpDown>(U"rnd_lenn").setPosition(9);
    control<TDirectoryListBox>(U"DirectoryListBox1").setDirectory(U"/data/Архив 2");
    calls.clear();
  }

  /// The control of that name and kind; aborts when there is none (a fault of this helper).
  template <class T>
  T& control(std::u32string_view name) const {
    const auto it = byName_.find(Text(name));
    if (it != byName_.end() && it->second->name() == name)
      if (auto* t = dynamic_cast<T*>(it->second)) return *t;
    for (TComponent* c : components())  // renamed by a test
      if (c->name() == name)
        if (auto* t = dynamic_cast<T*>(c)) return *t;
    std::abort();
  }
  TTabSheet& sheet(int i) const { return control<TTabSheet>(U"TabSheet" + digits(i)); }

  /// Every control's value by name, read from the models themselves: edits' texts, states,
  /// positions, the buttons' captions and glyph names, the drive and the folder.
  std::map<Text, Text> snapshot() const {
    std::map<Text, Text> values;
    for (TComponent* c : components()) {
      Text& v = values[c->name()];
      if (auto* e = dynamic_cast<TEdit*>(c)) v = e->text();
      if (auto* b = dynamic_cast<TCheckBox*>(c)) v = b->checked() ? U"on" : U"off";
      if (auto* r = dynamic_cast<TRadioButton*>(c)) v = r->checked() ? U"on" : U"off";
      if (auto* u = dynamic_cast<TUpDown*>(c)) v = digits(u->position());
      if (auto* d = dynamic_cast<TDirectoryListBox*>(c)) v = d->directory();
      if (auto* d = dynamic_cast<TDriveComboBox*>(c)) v = Text(1, d->drive());
      if (auto* b = dynamic_cast<TBitBtn*>(c))
        v = b->caption() + U"|" + (b->glyph() ? b->glyph()->name : U"(none)");
    }
    return values;
  }

  Positions positions;
  /// The names of the controls whose handlers ran, in order.
  std::vector<Text> calls;
  /// Folders the folder list cannot enter (besides every text that does not start with "/").
  std::set<Text> missingFolders;
  /// The radio groups, each with its buttons in order.
  std::vector<std::vector<std::u32string_view>> radioGroups;

  static constexpr std::u32string_view kLetters = U"abcdefghijklmnopqrstuvwxyz";

 private:
  template <class T>
  T& make(std::u32string_view name, TWinControl* parent) {
    auto owned = std::make_unique<T>(this, Text(name));
    T& c = *owned;
    if constexpr (std::is_base_of_v<TControl, T>)
      if (parent) c.setParent(parent);
    owned_.push_back(std::move(owned));
    byName_.emplace(Text(name), &c);
    return c;
  }
  template <class T>
  T& make(std::u32string_view name, TWinControl& parent) {
    return make<T>(name, &parent);
  }
  TNotifyEvent recorder() {
    return [this](TComponent* sender) { calls.push_back(sender->name()); };
  }
  static Text digits(int n) {
    Text t;
    do t.insert(t.begin(), static_cast<char32_t>(U'0' + n % 10));
    while ((n /= 10) > 0);
    return t;
  }

  std::vector<std::unique_ptr<TComponent>> owned_;
  std::map<Text, TComponent*> byName_;
};

}  // namespace tolvira
