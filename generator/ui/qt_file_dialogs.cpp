/*
 * Passes open and save requests unchanged to the shared desktop file dialogs in otv and returns
 * their answer.
 */
#include "generator/ui/qt_file_dialogs.h"

#include "desktop/file_dialogs.h"

namespace ostrogar {

std::optional<std::filesystem::path> TQtFileDialogs::ChooseFileToOpen(
    const TFileDialogRequest& request) {
  return otv::ChooseFileToOpen(request);
}

std::optional<std::filesystem::path> TQtFileDialogs::ChooseFileToSave(
    const TFileDialogRequest& request) {
  return otv::ChooseFileToSave(request);
}

}  // namespace ostrogar
