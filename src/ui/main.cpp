// The tolvira executable.

#include "ui/run_window.h"

int main(int argc, char** argv) { return tolvira::runWithWindow(argc, argv); }
