// A system library that only some commands use, loaded the first time one
// of them calls into it instead of at every start of the program: the
// forwarding functions beside its users (platform/excel/XlsxLate.cpp,
// platform/word/ZipLate.cpp) carry its functions' own names and look each
// one up once; a user that calls the library in hot loops looks its
// functions up into a table once instead (platform/db/db.cpp).
#pragma once

#include <string>

namespace sys {

// The function of the library (its file name as the program was built
// against, e.g. "libzip.so.4"); the library is opened on the first call.
// Throws std::runtime_error naming the library when it or the function
// cannot be found.
void* LateSymbol(const char* library, const char* function);

// How a late library's own references bind. Each is looked up through every
// library of the program first, then the library itself; a C library that
// exports its internals and binds them all at its load (SQLite, about 1,600)
// loads in a fifth of that when it looks in itself first (OwnFirst), which
// is right only for a library that defines no function the program
// replaces and shares no C++ runtime with it.
enum class LateBinding { Program, OwnFirst };

// The library opened (once for the process) and a function of it, with the
// errors of LateSymbol.
void* LateHandle(const char* library, LateBinding binding = LateBinding::Program);
void* LateSymbolOf(void* handle, const char* library, const char* function);

// A module of the program's own by its path: file in the folder of this
// library (libKorvelPlatform.so), where the build and the program folder
// put them. By path, as the address sanitizer's dlopen, calling from its
// own library, does not search this library's run path.
std::string BesideThisLibrary(const std::string& file);

template <class F>
F LateFunction(const char* library, const char* function) {
  return reinterpret_cast<F>(LateSymbol(library, function));
}

}  // namespace sys

// Defines the library's C function `name` (declared by the library's header)
// as a call of the library's own, looked up on the first call. The library
// is KORVEL_LATE_LIBRARY, which korvel_late_library sets for the target.
#define KORVEL_LATE(ret, name, params, args)                                                   \
  ret name params {                                                                           \
    static const auto f = sys::LateFunction<decltype(&::name)>(KORVEL_LATE_LIBRARY, #name); \
    return f args;                                                                            \
  }
