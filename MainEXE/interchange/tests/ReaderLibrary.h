// Opens the build's reader library by its path before the binding looks for
// it by name: a test program does not stand beside the library, and under
// the address sanitizer dlopen does not search the program's run path. The
// binding's search by name then finds the library already open.
#pragma once

#include <dlfcn.h>

#include "platform/testsupport/TestProgramFolder.h"

namespace testsupport {

inline void OpenReaderLibrary() {
  static void* const handle =
      dlopen((DeliveredProgramDir() / "libBrenik11.so").string().c_str(), RTLD_NOW | RTLD_LOCAL);
  (void)handle;
}

}  // namespace testsupport
