#pragma once

#include <filesystem>

#include "generator/app/app_context.h"

namespace ostrogar {

// Saving and loading the character: "Zapisz" and "Wczytaj" with their menu items, and the load
// of the file named on the command line at start.
class TCharacterFiles {
 public:
  explicit TCharacterFiles(TAppContext& app) : app_(app) {}

  void BSaveClick();
  void BLoadClick();
  void LoadAtStartup(const std::filesystem::path& path);

 private:
  TAppContext& app_;
};

}  // namespace ostrogar
