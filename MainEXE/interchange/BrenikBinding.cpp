/*
 * Opens a shared library at run time and hands out three tables of function pointers bound from
 * it. The first accessor called runs Load once; the outcome stays in the globals below, which are
 * only read afterwards. The tables build on each other: the file table needs a complete base
 * table, the CAD table a complete file table. A caller gets a fully bound table or nullptr.
 */
#include "MainEXE/interchange/BrenikBinding.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/system/system.h"

namespace tvekin {
namespace {

constexpr const char* kLibrary = "libBrenik11.so";

BrenikApi g_api{};
BrenikFileApi g_file{};
BrenikCadApi g_cad{};
std::string g_error;
bool g_ok = false;
bool g_fileOk = false;
bool g_cadOk = false;

std::filesystem::path ExeDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path{} : exe.parent_path();
}

void* OpenLibrary() {
  std::vector<std::string> tries;
  if (auto d = ExeDir(); !d.empty()) tries.push_back((d / kLibrary).string());
  if (auto app = sys::GetAppPath(); !app.empty()) tries.push_back((std::filesystem::path(app) / kLibrary).string());
  tries.emplace_back(kLibrary);
  for (const std::string& p : tries) {
    if (p.find('/') != std::string::npos && !std::filesystem::exists(p)) continue;
    // RTLD_NOW makes unresolved symbols fail here, where the next place can still be tried,
    // instead of at a later call. The handle is never closed, so the bound pointers stay valid.
    if (void* h = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL)) return h;
    g_error = dlerror();
  }
  if (g_error.empty()) g_error = std::string(kLibrary) + " が見つかりません。";
  return nullptr;
}

// F comes from the struct member, so the result takes that member's signature. dlsym matches the
// name alone; a declaration that differs from the export is not noticed here.
template <class F>
bool Bind(void* h, F& f, const char* name) {
  f = reinterpret_cast<F>(dlsym(h, name));
  if (!f) g_error = std::string(name) + " が " + kLibrary + " にありません。";
  return f != nullptr;
}

void Load() {
  void* h = OpenLibrary();
  if (!h) return;
  // Binding goes into a local that is copied only when complete, so the global table is never half
  // filled. The && chain stops at the first missing export, which is the one g_error names.
  BrenikApi a{};
  g_ok = Bind(h, a.Init, "Brenik_Init") && Bind(h, a.Exit, "Brenik_Exit") &&
         Bind(h, a.GetShapeCount, "Brenik_GetShapeCount") && Bind(h, a.GetCoordinats, "Brenik_GetCoordinats") &&
         Bind(h, a.AddShape, "Brenik_AddShape") && Bind(h, a.SetSlideShape, "Brenik_SetSlideShape") &&
         Bind(h, a.GetSlidePointsCount, "Brenik_GetSlidePointsCount") &&
         Bind(h, a.GetSlidePoint, "Brenik_GetSlidePoint") && Bind(h, a.CreatePolygon, "Brenik_CreatePolygon") &&
         Bind(h, a.GetPolyInner, "Brenik_GetPolyInner") && Bind(h, a.FindPolygon, "Brenik_FindPolygon") &&
         Bind(h, a.GetCrossPointsByPolygon, "Brenik_GetCrossPointsByPolygon") &&
         Bind(h, a.GetCrossPointPairs, "Brenik_GetCrossPointPairs") &&
         Bind(h, a.GetTisoProperty, "Brenik_GetTisoProperty") &&
         Bind(h, a.GetPolygonCells, "Brenik_GetPolygonCells");
  if (g_ok) g_api = a;
  BrenikFileApi f{};
  g_fileOk = g_ok && Bind(h, f.SetHost, "Brenik_SetHost") && Bind(h, f.OpenSelect, "Brenik_OpenSelect") &&
             Bind(h, f.GetCasePac, "Brenik_GetCasePac");
  if (g_fileOk) g_file = f;
  BrenikCadApi c{};
  g_cadOk = g_fileOk && Bind(h, c.OpenCadFile, "Brenik_OpenCadFile") && Bind(h, c.SetDefaultExt, "Brenik_SetDefaultExt") &&
            Bind(h, c.SetLimit, "Brenik_SetLimit");
  if (g_cadOk) g_cad = c;
}

}  // namespace

const BrenikApi* Brenik() {
  static std::once_flag once;
  std::call_once(once, Load);
  return g_ok ? &g_api : nullptr;
}

const BrenikFileApi* BrenikFile() {
  // Called for its side effect alone: the flag means something only once Load has run.
  Brenik();
  return g_fileOk ? &g_file : nullptr;
}

const BrenikCadApi* BrenikCad() {
  Brenik();
  return g_cadOk ? &g_cad : nullptr;
}

const std::string& LoadError() { return g_error; }

}  // namespace tvekin
