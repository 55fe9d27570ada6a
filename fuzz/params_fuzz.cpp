// Fuzzes the parameter reader: any bytes split into 85 lines and applied to a window in memory
// (its folder list never touches the file system). Whatever a load leaves can be saved, and
// loading that save changes nothing.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "params/param_controls.h"
#include "params/param_test_form.h"
#include "params/param_text.h"
#include "platform/errors.h"

using namespace tolvira;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ParamLines lines = splitParamLines(bytes);
  for (const Text& line : lines)
    if (line.find_first_of(U"\r\x1A") != Text::npos) std::abort();
  if (bytes.find_first_of("\r\x1A") == std::string_view::npos && lines[0] != cp1251Text(bytes))
    std::abort();

  ParamTestForm form;
  try {
    applyParamLines(form, form.positions, lines);
  } catch (const InOutError&) {
    // A drive or folder the window cannot enter ends the load; what came before stays.
  }

  const ParamLines saved = collectParamLines(form, form.positions);
  std::string file;
  for (const std::string& line : encodeParamLines(saved)) file += line;
  if (splitParamLines(file) != saved) std::abort();

  // Loading that save again finds every value in place: it changes nothing and runs nothing.
  const auto before = form.snapshot();
  form.calls.clear();
  applyParamLines(form, form.positions, saved);
  if (!form.calls.empty() || form.snapshot() != before) std::abort();
  return 0;
}
