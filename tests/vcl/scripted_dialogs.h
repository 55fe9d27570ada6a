#pragma once
// A file-dialog host for tests: answers each dialog with the next scripted choice (nothing: the
// user cancels) and keeps what each dialog showed.

#include <deque>
#include <optional>
#include <vector>

#include "vcl/dialogs.h"

namespace tolvira::test {

class ScriptedDialogs : public FileDialogHost {
 public:
  struct Shown {
    bool save;
    Text title, fileName, defaultExt;
    int filterIndex;
    TOpenOptions options;
    bool operator==(const Shown&) const = default;
  };
  std::deque<std::optional<FileDialogChoice>> script;
  std::vector<Shown> shown;

  std::optional<FileDialogChoice> execute(const TOpenDialog& d) override {
    shown.push_back(
        {d.isSaveDialog(), d.title(), d.fileName(), d.defaultExt(), d.filterIndex(), d.options()});
    auto answer = script.front();
    script.pop_front();
    return answer;
  }

  std::vector<Text> titles() const {
    std::vector<Text> all;
    for (const Shown& s : shown) all.push_back(s.title);
    return all;
  }
  std::vector<Text> fileNames() const {
    std::vector<Text> all;
    for (const Shown& s : shown) all.push_back(s.fileName);
    return all;
  }
};

}  // namespace tolvira::test
