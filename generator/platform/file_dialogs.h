#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/file_dialog_setup.h"

namespace ostrogar {

// What an open or save dialog is set up with.
using TFileDialogRequest = otv::TFileDialogSetup;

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
