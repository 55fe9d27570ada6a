#pragma once
// The nine new-name positions of the running program: empty at start, written by element
// placement and by loading a parameter file, read by the composer and the writer.

#include "composer/positions.h"

namespace tolvira {

extern Positions positions;

}  // namespace tolvira
