// The tolvira executable. The main window and the command-line run are added as they are built.
int main() { return 0; }
