#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ostrogar {

// What an open or save dialog is set up with.
struct TFileDialogRequest {
  std::string filterDescription;       // for example "Pliki programu (*.otv)"
  std::string filterPattern;           // for example "*.OTV"; matched without regard to case
  std::string defaultExtension;        // added to a name typed without one, for example "otv"
  std::filesystem::path proposedName;  // a bare file name, or a path with its folder
  std::filesystem::path folder;        // where the dialog opens; empty: the usual place
  bool askBeforeOverwrite = false;     // save dialogs
  bool mustExist = false;              // open dialogs
};

// The desktop's file dialogs, modal. Empty when the user cancelled.
class IFileDialogs {
 public:
  virtual ~IFileDialogs() = default;
  virtual std::optional<std::filesystem::path> ChooseFileToOpen(
      const TFileDialogRequest& request) = 0;
  virtual std::optional<std::filesystem::path> ChooseFileToSave(
      const TFileDialogRequest& request) = 0;
};

}  // namespace ostrogar
