#pragma once

#include <filesystem>
#include <string>

// A part of a program kept in a file of its own and loaded only when it is needed, so that a
// run that does not need it does not load what it links either.
namespace otv {

class TProgramModule {
 public:
  TProgramModule() = default;
  ~TProgramModule();
  TProgramModule(const TProgramModule&) = delete;
  TProgramModule& operator=(const TProgramModule&) = delete;

  // Loads the module from `file`, a whole path: never looked for along the system's search
  // path or in the working folder. On Windows the libraries it needs are looked for in its own
  // folder first. Throws otv::TUserError saying why it cannot be loaded.
  void Load(const std::filesystem::path& file);
  // The address of the function `name` the module exports; throws otv::TUserError when it has
  // none.
  void* Function(const char* name) const;

 private:
  void* handle_ = nullptr;
  std::filesystem::path file_;
};

}  // namespace otv
