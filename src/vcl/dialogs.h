#pragma once
// TOpenDialog and TSaveDialog: the settings of the platform's file dialogs. Execute asks the
// application's FileDialogHost, which the front end (or a test) supplies.

#include <optional>
#include <utility>
#include <vector>

#include "vcl/component.h"

namespace tolvira {

/// Options, as a set of these bits.
enum TOpenOption : unsigned {
  ofOverwritePrompt = 1u << 0,  // ask before replacing an existing file
  ofHideReadOnly = 1u << 1,     // hide the read-only check box
  ofNoValidate = 1u << 2,       // do not test the typed name for invalid characters
  ofPathMustExist = 1u << 3,
  ofFileMustExist = 1u << 4,
  ofEnableSizing = 1u << 5,
};
using TOpenOptions = unsigned;

class TOpenDialog : public TComponent {
 public:
  using TComponent::TComponent;

  virtual bool isSaveDialog() const { return false; }

  const Text& title() const { return title_; }
  void setTitle(Text v) { title_ = std::move(v); }
  /// Added, after a dot, to a name typed without an extension.
  const Text& defaultExt() const { return defaultExt_; }
  void setDefaultExt(Text v) { defaultExt_ = std::move(v); }
  /// The name the dialog opens with; after a confirmed dialog, the chosen full path.
  const Text& fileName() const { return fileName_; }
  void setFileName(Text v) { fileName_ = std::move(v); }
  /// "description|patterns|description|patterns..."
  const Text& filter() const { return filter_; }
  void setFilter(Text v) { filter_ = std::move(v); }
  /// The filter entry chosen, from 1.
  int filterIndex() const { return filterIndex_; }
  void setFilterIndex(int v) { filterIndex_ = v; }
  /// Empty: the platform chooses the starting folder.
  const Text& initialDir() const { return initialDir_; }
  void setInitialDir(Text v) { initialDir_ = std::move(v); }
  TOpenOptions options() const { return options_; }
  void setOptions(TOpenOptions v) { options_ = v; }
  bool hasOption(TOpenOption o) const { return (options_ & o) != 0; }

  /// The filter as (description, patterns) pairs; a description without patterns gets none.
  std::vector<std::pair<Text, Text>> filterEntries() const;

  /// Shows the dialog. Confirmed: FileName and FilterIndex take the user's choice and the
  /// full path is given. Cancelled (or no host): nothing, and nothing changes.
  std::optional<Text> Execute();

 private:
  Text title_;
  Text defaultExt_;
  Text fileName_;
  Text filter_;
  int filterIndex_ = 1;
  Text initialDir_;
  TOpenOptions options_ = 0;
};

class TSaveDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;
  bool isSaveDialog() const override { return true; }
};

/// What the user chose in a dialog.
struct FileDialogChoice {
  Text fileName;  // a full path
  int filterIndex = 1;
};

class FileDialogHost {
 public:
  virtual ~FileDialogHost() = default;
  /// Runs the dialog with the settings of `dialog` and waits for the user; nothing when the
  /// user cancels. The host applies the dialog's own checks (options, default extension).
  virtual std::optional<FileDialogChoice> execute(const TOpenDialog& dialog) = 0;
};

}  // namespace tolvira
