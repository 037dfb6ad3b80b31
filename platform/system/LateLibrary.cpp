#include "platform/system/LateLibrary.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <stdexcept>

namespace sys {

void* LateHandle(const char* library, LateBinding binding) {
  int flags = RTLD_NOW | RTLD_LOCAL;
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  // The sanitizers refuse a library that binds to itself first (their own
  // malloc would be passed by); there it binds as any other.
  if (binding == LateBinding::OwnFirst) flags |= RTLD_DEEPBIND;
#else
  (void)binding;
#endif
  // dlopen counts its openings: the handle is kept for the process.
  static std::mutex m;
  std::lock_guard<std::mutex> lock(m);
  void* h = dlopen(library, flags);
  if (!h) {
    const char* e = dlerror();
    throw std::runtime_error(std::string("ライブラリ ") + library + " を読み込めません: " + (e ? e : ""));
  }
  return h;
}

void* LateSymbolOf(void* handle, const char* library, const char* function) {
  void* f = dlsym(handle, function);
  if (!f) throw std::runtime_error(std::string("ライブラリ ") + library + " に " + function + " がありません。");
  return f;
}

std::string BesideThisLibrary(const std::string& file) {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&BesideThisLibrary), &info) || !info.dli_fname) return file;
  return (std::filesystem::path(info.dli_fname).parent_path() / file).string();
}

void* LateSymbol(const char* library, const char* function) {
  return LateSymbolOf(LateHandle(library), library, function);
}

}  // namespace sys
