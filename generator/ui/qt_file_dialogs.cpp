#include "generator/ui/qt_file_dialogs.h"

#include "desktop/file_dialogs.h"

namespace ostrogar {
namespace {

otv::TFileDialogSetup SetupOf(const TFileDialogRequest& request) {
  return {request.filterDescription, request.filterPattern, request.defaultExtension,
          request.proposedName,      request.folder,        request.askBeforeOverwrite,
          request.mustExist};
}

}  // namespace

std::optional<std::filesystem::path> TQtFileDialogs::ChooseFileToOpen(
    const TFileDialogRequest& request) {
  return otv::ChooseFileToOpen(SetupOf(request));
}

std::optional<std::filesystem::path> TQtFileDialogs::ChooseFileToSave(
    const TFileDialogRequest& request) {
  return otv::ChooseFileToSave(SetupOf(request));
}

}  // namespace ostrogar
