#pragma once
// The byte form of a parameter file: bytes to the 85 line texts and back. Pure functions, so
// that the reader can be fuzzed without a file or a window.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "params/line_layout.h"
#include "platform/text.h"

namespace tolvira {

/// A control as the user knows it, from its name (its tab and help text, say); empty: unknown.
using ControlNamer = std::function<Text(std::u32string_view control)>;

/// The 85 line texts, in file order (index 0 is line 1).
using ParamLines = std::array<Text, kParamLineCount>;
/// Each line in code page 1251, ending in CR LF.
using EncodedParamLines = std::array<std::string, kParamLineCount>;

/// A line ends at CR; an LF right after it belongs to the line end, an LF elsewhere to the
/// line. Code 26 or the end of the bytes ends the text; lines past it are empty. Bytes after
/// the end of line 85 are not looked at.
ParamLines splitParamLines(std::string_view bytes);

/// Refuses, with a TolviraError that names the control, a value that the file cannot hold: a
/// character outside code page 1251, or a CR or code 26, which would end the line or the text
/// when the file is read back. The control is named by `name`; where that gives nothing, by
/// its own name ("position 3" for line 3).
EncodedParamLines encodeParamLines(const ParamLines& lines, const ControlNamer& name = {});

}  // namespace tolvira
