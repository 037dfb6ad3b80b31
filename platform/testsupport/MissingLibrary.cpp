/*
 * Puts a missing name in through the callback, and the original back at once if that library is
 * already loaded.
 */
#include "platform/testsupport/MissingLibrary.h"

#include <dlfcn.h>

#include <utility>

#include "platform/system/LateLibrary.h"

namespace testsupport {

MissingLibrary::MissingLibrary(Name name, const std::string& missing, bool beside) : name_(std::move(name)) {
  original_ = name_(missing);
  const std::string file = beside ? sys::BesideThisLibrary(original_) : original_;
  // RTLD_NOLOAD loads nothing, but a handle it returns holds a reference, which dlclose gives
  // back.
  if (void* h = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
    dlclose(h);
    loadedBefore_ = true;
    Restore();
  }
}

void MissingLibrary::Restore() {
  if (restored_) return;
  restored_ = true;
  name_(original_);
}

}  // namespace testsupport
