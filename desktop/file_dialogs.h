#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/file_dialog_setup.h"

// The desktop's open and save dialogs, modal and centred over the program's window.
namespace otv {

// Empty when the user cancelled.
std::optional<std::filesystem::path> ChooseFileToOpen(const TFileDialogSetup& setup);
std::optional<std::filesystem::path> ChooseFileToSave(const TFileDialogSetup& setup);

}  // namespace otv
