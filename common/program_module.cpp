/*
 * Loads a module by its whole path and looks up its functions; Refuse turns every failure into a
 * TUserError naming the file, and the destructor frees only a loaded module.
 */
#include "common/program_module.h"

#ifdef _WIN32
#include "common/windows_api.h"
#else
#include <dlfcn.h>
#endif

#include <string>
#include <system_error>

#include "common/path_text.h"
#include "common/user_error.h"

namespace otv {
namespace {

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& why) {
  throw TUserError("Nie można wczytać modułu " + PathForMessage(file) + ": " + why);
}

#ifdef _WIN32
std::string LastSystemError() {
  return "błąd systemu " + std::to_string(GetLastError());
}
#endif

}  // namespace

TProgramModule::~TProgramModule() {
  if (!handle_) return;
#ifdef _WIN32
  FreeLibrary(static_cast<HMODULE>(handle_));
#else
  dlclose(handle_);
#endif
}

void TProgramModule::Load(const std::filesystem::path& file) {
  // A bare or relative name would be resolved by the loader's own search, so only a whole path
  // passes.
  if (!file.is_absolute()) Refuse(file, "ścieżka nie jest pełna");
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) Refuse(file, "nie ma takiego pliku");
  file_ = file;
#ifdef _WIN32
  handle_ = LoadLibraryExW(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!handle_) Refuse(file, LastSystemError());
#else
  // RTLD_NOW resolves every symbol now, so a missing one fails here instead of at a later call;
  // RTLD_LOCAL keeps its symbols from libraries loaded later.
  handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) Refuse(file, dlerror());
#endif
}

void* TProgramModule::Function(const char* name) const {
  void* address = nullptr;
#ifdef _WIN32
  if (handle_)
    address = reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
#else
  if (handle_) address = dlsym(handle_, name);
#endif
  if (!address) Refuse(file_, std::string("brak funkcji ") + name);
  return address;
}

}  // namespace otv
