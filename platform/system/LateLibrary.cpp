#include "platform/system/LateLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>

namespace sys {

void* LateSymbol(const char* library, const char* function) {
  // dlopen counts its openings: the handle is kept for the process.
  static std::mutex m;
  std::lock_guard<std::mutex> lock(m);
  void* h = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    const char* e = dlerror();
    throw std::runtime_error(std::string("ライブラリ ") + library + " を読み込めません: " + (e ? e : ""));
  }
  void* f = dlsym(h, function);
  if (!f) throw std::runtime_error(std::string("ライブラリ ") + library + " に " + function + " がありません。");
  return f;
}

}  // namespace sys
