/*
 * Compares the include lines of a source tree with the directions its folder READMEs allow, and
 * returns the faults as messages. layeringFaults drives the rest: it collects the folder names,
 * reads the allowed names into a map, holds the includes of the source files against that map, and
 * last searches the allowed directions for loops. The order of the messages is fixed, because
 * folders and names sit in sorted sets and the files are sorted before they are read.
 */
#include "source/include_rules.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>

namespace tolvira::test {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a missing README is later reported as
// one without the line.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool isSourceFile(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".h" || ext == ".cpp";
}

std::string joined(const std::set<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
  return out.empty() ? "nothing" : out;
}

/// The loops of the allowed directions, each as "a -> b -> a"; every loop once, from its
/// smallest folder.
std::vector<std::string> loops(const std::map<std::string, std::set<std::string>>& allowed) {
  std::vector<std::string> found;
  std::vector<std::string> path;
  // Depth-first search: path holds the folders from the start to the current one. The
  // std::function gives the lambda a name through which it can call itself.
  std::function<void(const std::string&)> walk = [&](const std::string& folder) {
    path.push_back(folder);
    const auto it = allowed.find(folder);
    if (it != allowed.end()) {
      for (const std::string& next : it->second) {
        if (next == path.front()) {
          std::string text;
          for (const std::string& step : path) text += step + " -> ";
          found.push_back(text + next);
        } else if (next > path.front() && std::find(path.begin(), path.end(), next) == path.end()) {
          // Entering only folders that sort after the start means a loop is found from its
          // smallest member alone. Skipping folders already on the path keeps the recursion
          // finite.
          walk(next);
        }
      }
    }
    path.pop_back();
  };
  for (const auto& entry : allowed) walk(entry.first);
  return found;
}

}  // namespace

std::optional<std::set<std::string>> allowedDependencies(const std::string& readme) {
  static const std::regex line(R"((^|\n)May depend on:([^\n]*))");
  static const std::regex name("`([^`]+)`");
  std::smatch match;
  // No line gives nullopt, while a line without names in backticks gives an empty set, which
  // allows no other folder.
  if (!std::regex_search(readme, match, line)) return std::nullopt;
  std::set<std::string> names;
  // The iterators below point into this string, so it needs a name that outlives the loop.
  const std::string rest = match[2];
  for (auto it = std::sregex_iterator(rest.begin(), rest.end(), name); it != std::sregex_iterator();
       ++it)
    names.insert((*it)[1]);
  return names;
}

std::vector<std::string> includedHeaders(const std::string& source) {
  // A match stops at the closing mark and leaves the newline, which the next include line needs
  // for its own (^|\n).
  static const std::regex include(R"((^|\n)[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]+)[>"])");
  std::vector<std::string> headers;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), include);
       it != std::sregex_iterator(); ++it)
    headers.push_back((*it)[2].str() + (*it)[3].str() + ((*it)[2] == "<" ? ">" : "\""));
  return headers;
}

std::string dependencyOf(const std::string& header, const std::set<std::string>& folders) {
  if (header.size() < 3) return "";
  const std::string name = header.substr(1, header.size() - 2);
  if (header[0] == '<' && name.starts_with('Q')) return "Qt";
  // Without a slash, find gives npos and folder becomes the whole name, so "vcl" in quotes reaches
  // nothing even when vcl is a folder.
  const std::string folder = name.substr(0, name.find('/'));
  return folder != name && folders.count(folder) ? folder : "";
}

std::vector<std::string> layeringFaults(const fs::path& src) {
  std::vector<std::string> faults;
  std::set<std::string> folders;
  for (const auto& entry : fs::directory_iterator(src))
    if (entry.is_directory()) folders.insert(entry.path().filename().string());

  std::map<std::string, std::set<std::string>> allowed;
  for (const std::string& folder : folders) {
    const fs::path readme = src / folder / "README.md";
    const auto names = allowedDependencies(readFile(readme));
    if (!names) {
      faults.push_back(folder + "/README.md has no line \"May depend on:\"");
      continue;
    }
    for (const std::string& name : *names)
      if (name != "Qt" && !folders.count(name))
        faults.push_back(folder + "/README.md allows `" + name + "`, which is no folder of src/");
    // Unknown names are kept as well, so they show up in the "allows only" messages.
    allowed[folder] = *names;
  }

  for (const std::string& folder : folders) {
    // For a folder whose README lacks the line, operator[] adds an empty set here, so its includes
    // of other folders are faults too.
    const std::set<std::string>& mayUse = allowed[folder];
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(src / folder))
      if (entry.is_regular_file() && isSourceFile(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
      const std::string file = fs::relative(path, src).string();
      for (const std::string& header : includedHeaders(readFile(path))) {
        const std::string used = dependencyOf(header, folders);
        if (used.empty() || used == folder || mayUse.count(used)) continue;
        faults.push_back(file + " includes " + header + ", but " + folder +
                         "/README.md allows only " + joined(mayUse));
      }
    }
  }

  std::map<std::string, std::set<std::string>> folderEdges;
  for (const auto& [folder, names] : allowed)
    for (const std::string& name : names)
      if (folders.count(name)) folderEdges[folder].insert(name);
  for (const std::string& loop : loops(folderEdges))
    faults.push_back("the READMEs allow a loop: " + loop);
  return faults;
}

}  // namespace tolvira::test
