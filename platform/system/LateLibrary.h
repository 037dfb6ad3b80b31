// A system library that only some commands use, loaded the first time one
// of them calls into it instead of at every start of the program: the
// forwarding functions beside its users (platform/excel/XlsxLate.cpp,
// platform/word/ZipLate.cpp) carry its functions' own names and look each
// one up once.
#pragma once

#include <string>

namespace sys {

// The function of the library (its file name as the program was built
// against, e.g. "libzip.so.4"); the library is opened on the first call.
// Throws std::runtime_error naming the library when it or the function
// cannot be found.
void* LateSymbol(const char* library, const char* function);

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
