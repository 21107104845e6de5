#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The desktop's open and save dialogs, modal over the active window.
namespace otv {

struct TFileDialogSetup {
  std::string filterDescription;       // for example "Pliki programu (*.otv)"
  std::string filterPattern;           // for example "*.OTV"; matched without regard to case
  std::string defaultExtension;        // added to a name typed without one, for example "otv"
  std::filesystem::path proposedName;  // a bare file name, or a path with its folder
  std::filesystem::path folder;        // where the dialog opens; empty: the usual place
  bool askBeforeOverwrite = false;     // save dialogs
  bool mustExist = false;              // open dialogs
};

// Empty when the user cancelled.
std::optional<std::filesystem::path> ChooseFileToOpen(const TFileDialogSetup& setup);
std::optional<std::filesystem::path> ChooseFileToSave(const TFileDialogSetup& setup);

}  // namespace otv
