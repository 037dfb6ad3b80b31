// A script that answers the modal windows of a server started by a test in
// a process of its own (the variable KORVEL18_TEST_SCRIPT names it; nothing
// of it runs otherwise). One action a line:
//   modal            the actions below act on the next modal window
//   window           ... on the server window, each time it shows a menu
//   select NAME TEXT choose the entry TEXT of the list NAME as a user would
//   cell NAME COL ROW make a cell of the grid NAME the active one
//   click NAME       click the button NAME
//   log NAME         append "NAME=<text>" of the control NAME to the log
//   msgbox N         the answer to the next message box (in order)
//   endtimer MS      the server window's end timer ticks every MS ms
//                    instead of every second
// The log (KORVEL18_TEST_LOG) receives "modal <name> <title>" for every
// modal window and, at the end, "msgbox <title>|<text>" for every box.
#pragma once

#include <string>

namespace ddetest {

// False when the script cannot be read.
bool InstallScript(const std::string& scriptPath, const std::string& logPath);

}  // namespace ddetest
