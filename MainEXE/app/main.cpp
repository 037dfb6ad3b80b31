// Korvel18: the executable.
#include "MainEXE/shell/window/AppMain.h"

int main(int argc, char** argv) { return shellwin::Main(argc, argv); }
