#include "params/param_controls.h"

#include <array>
#include <string_view>
#include <unordered_map>

#include "composer/text_helpers.h"
#include "params/position_look.h"
#include "platform/errors.h"
#include "vcl/buttons.h"
#include "vcl/checks.h"
#include "vcl/edit.h"
#include "vcl/filectrls.h"
#include "vcl/image.h"
#include "vcl/updown.h"

namespace tolvira {

namespace {

/// A flag line's control: a check box or a radio button.
struct Flag {
  TCheckBox* check = nullptr;
  TRadioButton* radio = nullptr;
  bool checked() const { return check ? check->checked() : radio->checked(); }
  void setChecked(bool v) const { check ? check->setChecked(v) : radio->setChecked(v); }
};

/// The window's components by name, gathered once per load or save.
class ComponentsByName {
 public:
  explicit ComponentsByName(const TComponent& form) {
    for (TComponent* c : form.components()) byName_.try_emplace(c->name(), c);
  }

  template <class T>
  T* find(std::u32string_view name) const {
    if (auto* control = dynamic_cast<T*>(lookup(name))) return control;
    throw TolviraError("The window has no control " + toUtf8(Text(name)) +
                       " of the kind a parameter file needs");
  }

  Flag findFlag(std::u32string_view name) const {
    TComponent* c = lookup(name);
    if (auto* check = dynamic_cast<TCheckBox*>(c)) return {check, nullptr};
    if (auto* radio = dynamic_cast<TRadioButton*>(c)) return {nullptr, radio};
    throw TolviraError("The window has no check box or radio button " + toUtf8(Text(name)));
  }

 private:
  TComponent* lookup(std::u32string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }
  std::unordered_map<std::u32string_view, TComponent*> byName_;
};

/// Every control the lines reach, found once.
struct LineControls {
  std::array<TComponent*, kParamLineCount> control{};
  std::array<Flag, kParamLineCount> flag{};
};

LineControls findLineControls(const ComponentsByName& form) {
  LineControls found;
  for (std::size_t i = 0; i < kParamLines.size(); ++i) {
    const ParamLine& line = kParamLines[i];
    switch (line.kind) {
      case LineKind::reserved:
        break;
      case LineKind::position:
        found.control[i] = form.find<TBitBtn>(line.control);
        break;
      case LineKind::text:
        found.control[i] = form.find<TEdit>(line.control);
        break;
      case LineKind::number:
        found.control[i] = form.find<TUpDown>(line.control);
        break;
      case LineKind::flag:
        found.flag[i] = form.findFlag(line.control);
        break;
      case LineKind::drive:
        found.control[i] = form.find<TDriveComboBox>(line.control);
        break;
      case LineKind::folder:
        found.control[i] = form.find<TDirectoryListBox>(line.control);
        break;
    }
  }
  return found;
}

/// The element buttons and the empty picture, found by their names.
PositionLooks findPositionLooks(const ComponentsByName& form) {
  PositionLooks looks;
  for (std::size_t e = 0; e < kElementNames.size(); ++e)
    looks.element[e] = form.find<TBitBtn>(kElementNames[e]);
  looks.emptyPic = form.find<TImage>(U"EmptyPic");
  return looks;
}

bool isLatinLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

/// A folder as the original platform writes it: a drive letter, ":" and "\".
bool isDriveFormFolder(const Text& line) {
  return line.size() >= 3 && isLatinLetter(line[0]) && line[1] == U':' && line[2] == U'\\';
}

}  // namespace

ParamLines collectParamLines(const TComponent& form, const Positions& positions) {
  const LineControls found = findLineControls(ComponentsByName(form));
  ParamLines lines;
  for (std::size_t i = 0; i < kParamLines.size(); ++i) {
    TComponent* c = found.control[i];
    switch (kParamLines[i].kind) {
      case LineKind::position:
        lines[i] = positions[static_cast<std::size_t>(kParamLines[i].number - 1)];
        break;
      case LineKind::reserved:
        lines[i] = Text(kReservedLine);
        break;
      case LineKind::text:
        lines[i] = static_cast<TEdit*>(c)->text();
        break;
      case LineKind::number:
        lines[i] = strs(static_cast<TUpDown*>(c)->position());
        break;
      case LineKind::flag:
        lines[i] = iif(found.flag[i].checked(), U"1", U"0");
        break;
      case LineKind::drive:
        lines[i] = Text(1, lowerLatin(static_cast<TDriveComboBox*>(c)->drive()));
        break;
      case LineKind::folder:
        lines[i] = static_cast<TDirectoryListBox*>(c)->directory();
        break;
    }
  }
  return lines;
}

void applyParamLines(TComponent& form, Positions& positions, const ParamLines& lines) {
  const ComponentsByName byName(form);
  const LineControls found = findLineControls(byName);
  const PositionLooks looks = findPositionLooks(byName);
  for (std::size_t i = 0; i < kParamLines.size(); ++i) {
    const Text& line = lines[i];
    TComponent* c = found.control[i];
    switch (kParamLines[i].kind) {
      case LineKind::position:
        applyPosition(positions, kParamLines[i].number, line, *static_cast<TBitBtn*>(c), looks);
        break;
      case LineKind::reserved:
        break;
      case LineKind::text:
        static_cast<TEdit*>(c)->setText(line);
        break;
      case LineKind::number:
        // The up-down keeps its position within its limits: 0 becomes 1, 15 becomes 9.
        static_cast<TUpDown*>(c)->setPosition(vals(line));
        break;
      case LineKind::flag:
        found.flag[i].setChecked(line == U"1");  // only the exact text "1" checks
        break;
      case LineKind::drive:
        // Only the first character counts; an empty line keeps the drive, as a file that
        // ends before this line must still load. A drive letter, from a file written on the
        // original platform, names the one drive "/", so that the lines after it still load.
        if (!line.empty())
          static_cast<TDriveComboBox*>(c)->setDrive(isLatinLetter(line[0]) ? U'/' : line[0]);
        break;
      case LineKind::folder:
        // A folder of the original platform (C:\Photos) names nothing here: the folder stays.
        if (!line.empty() && !isDriveFormFolder(line) &&
            line != static_cast<TDirectoryListBox*>(c)->directory())
          static_cast<TDirectoryListBox*>(c)->setDirectory(line);
        break;
    }
  }
}

}  // namespace tolvira
