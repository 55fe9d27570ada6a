#include "mainwindow/positions_table.h"

namespace tolvira {

Positions positions;

}  // namespace tolvira
