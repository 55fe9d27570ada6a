/*
 * Converts between file bytes and line texts through code page 1251. The encoder refuses the two
 * characters the splitter treats as ends, so a saved value cannot cut its own line short.
 */
#include "params/param_text.h"

#include "platform/errors.h"
#include "platform/text.h"

namespace tolvira {

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kEndOfText = '\x1A';

/// "Search string (Replacer parameters bar): the text holds ...", "position 3: the text
/// holds ..." without a namer.
std::string unsavableMessage(const ParamLine& line, const ControlNamer& name) {
  const Text known = name ? name(line.control) : Text{};
  std::string owner = toUtf8(known.empty() ? Text(line.control) : known);
  if (known.empty() && line.kind == LineKind::position)
    owner = "position " + std::to_string(line.number);
  const char* what = line.kind == LineKind::folder ? "the folder name" : "the text";
  return owner + ": " + what + " holds a character that cannot be saved in a parameter file";
}

}  // namespace

ParamLines splitParamLines(std::string_view bytes) {
  // Without a code 26, find gives npos and substr keeps everything.
  bytes = bytes.substr(0, bytes.find(kEndOfText));

  ParamLines lines;
  std::size_t pos = 0;
  for (std::size_t n = 0; n < lines.size() && pos < bytes.size(); ++n) {
    const std::size_t cr = bytes.find(kCr, pos);
    const std::size_t stop = cr == std::string_view::npos ? bytes.size() : cr;
    lines[n] = cp1251Text(bytes.substr(pos, stop - pos));
    pos = stop == bytes.size() ? stop : stop + 1;
    // For "a\r\nb" the CR is at 1, pos becomes 2, and skipping the LF starts the next line at 3;
    // otherwise that line would begin with the LF.
    if (pos < bytes.size() && bytes[pos] == kLf) ++pos;
  }
  return lines;
}

EncodedParamLines encodeParamLines(const ParamLines& lines, const ControlNamer& name) {
  EncodedParamLines encoded;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Text& value = lines[i];
    std::optional<std::string> bytes;
    // bytes stays empty for a forbidden character as well as for a failed conversion, so one throw
    // covers both.
    if (value.find_first_of(U"\r\x1A") == Text::npos) bytes = cp1251Bytes(value);
    if (!bytes) throw TolviraError(unsavableMessage(kParamLines[i], name));
    encoded[i] = std::move(*bytes) + "\r\n";
  }
  return encoded;
}

}  // namespace tolvira
