/*
 * Chains collecting, encoding and writing for a save, and reading, splitting and applying for a
 * load; the innermost call runs first, so its failure stops the later steps.
 */
#include "params/param_file.h"

#include "params/param_controls.h"
#include "params/param_storage.h"
#include "params/param_text.h"

namespace tolvira {

void save_params(const TComponent& form, const Positions& positions, const Text& path,
                 const ControlNamer& name) {
  writeParamFile(path, encodeParamLines(collectParamLines(form, positions), name));
}

void load_params(TComponent& form, Positions& positions, const Text& path) {
  applyParamLines(form, positions, splitParamLines(readParamBytes(path)));
}

}  // namespace tolvira
