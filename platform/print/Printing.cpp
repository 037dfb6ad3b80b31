/*
 * Loads the print module at the first call of Module and keeps the object its entry function
 * returns. Swapping the file name works only before a successful load; afterwards the name is not
 * read again.
 */
#include <mutex>
#include <stdexcept>
#include <utility>

#include "platform/print/Printer.h"
#include "platform/system/LateLibrary.h"
#include "platform/vb/vb.h"

namespace print {
namespace {

std::string& ModuleFile() {
  static std::string file = KORVEL_PRINT_MODULE;
  return file;
}

}  // namespace

Printing& Module() {
  static std::once_flag once;
  static Printing* module = nullptr;
  try {
    // A load that throws leaves the flag unset, so the next call tries again.
    std::call_once(once, [] {
      using Entry = Printing* (*)();
      const std::string file = sys::BesideThisLibrary(ModuleFile());
      module = sys::LateFunction<Entry>(file.c_str(), "korvel_print_module")();
    });
  } catch (const std::runtime_error& e) {
    throw vb::VbError(errLoadModule, "Printing", std::string("印刷の機能を読み込めません。") + e.what());
  }
  return *module;
}

namespace testing {

std::string LoadModuleFrom(std::string file) { return std::exchange(ModuleFile(), std::move(file)); }

}  // namespace testing
}  // namespace print
