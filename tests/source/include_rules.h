#pragma once
// The allowed include directions between the folders of src/, read from each folder's
// README.md, and the includes of the source files checked against them.
//
// A folder's README holds one line that starts "May depend on:" and names, each in backticks,
// the other folders of src/ its files may include, and `Qt` where they may include Qt's
// headers. Other words on the line (the standard library, libjpeg) are not checked.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tolvira::test {

/// The names in backticks on the "May depend on:" line; none when the text has no such line.
std::optional<std::set<std::string>> allowedDependencies(const std::string& readme);

/// The headers of a source text's #include lines, in order, as spelled: "vcl/form.h" in its
/// quotes, <QWidget> in its brackets.
std::vector<std::string> includedHeaders(const std::string& source);

/// What a spelled header reaches: the folder for "folder/file.h" or <folder/file.h> when folder
/// is one of `folders`, "Qt" for a Qt header (<QWidget>, <QtCore/qglobal.h>), "" for anything
/// else (the standard library, a header beside the file).
std::string dependencyOf(const std::string& header, const std::set<std::string>& folders);

/// Every fault of the tree below src: a code folder without the line, a name on the line that
/// is neither a folder nor `Qt`, an include the line does not allow, and a loop of allowed
/// directions. Each fault is one readable message; none for a sound tree.
std::vector<std::string> layeringFaults(const std::filesystem::path& src);

}  // namespace tolvira::test
