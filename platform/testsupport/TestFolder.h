// Each case runs in the folder of its source file, as when every test folder
// had a program of its own started there.
#pragma once

namespace testsupport {

// Installs the listener that changes folder before each case; call after
// testing::InitGoogleTest.
void RunCasesInTheirFolders();

}  // namespace testsupport
