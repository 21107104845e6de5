#pragma once

#include "generator/platform/file_dialogs.h"

namespace ostrogar {

// The open and save dialogs of the desktop, over the active window.
class TQtFileDialogs final : public IFileDialogs {
 public:
  std::optional<std::filesystem::path> ChooseFileToOpen(const TFileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseFileToSave(const TFileDialogRequest& request) override;
};

}  // namespace ostrogar
