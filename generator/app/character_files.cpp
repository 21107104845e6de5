#include "generator/app/character_files.h"

#include <string>

#include "generator/storage/character_file_apply.h"

namespace ostrogar {

void TCharacterFiles::BSaveClick() {
  exports_.Run(TExport::Character);
}

// The open dialog also proposes a bare name to the save dialog, which then remembers no folder
// until a save is confirmed again.
void TCharacterFiles::BLoadClick() {
  folders_.Set(TSettingKey::zapotv, {});
  app_.sheet.ShowPage(TPage::TabUmiej1);
  TFileDialogRequest request;
  request.filterDescription = "Pliki programu [*.otv]";
  request.filterPattern = ExportRow(TExport::Character).filterPattern;
  request.defaultExtension = ExportRow(TExport::Character).extension;
  request.proposedName = loadName_;
  request.folder = folders_.Of(TSettingKey::wczyotv);
  request.mustExist = true;
  const auto chosen = app_.services.files.ChooseFileToOpen(request);
  if (!chosen) return;
  loadName_ = chosen->filename();
  folders_.Set(TSettingKey::wczyotv, chosen->parent_path().string());
  LoadFile(*chosen);
}

void TCharacterFiles::LoadAtStartup(const std::filesystem::path& path) {
  LoadFile(path);
}

void TCharacterFiles::LoadDropped(const std::filesystem::path& path) {
  app_.sheet.ShowPage(TPage::TabUmiej1);
  LoadFile(path);
}

void TCharacterFiles::LoadFile(const std::filesystem::path& path) {
  if (LoadCharacterFile(app_.sheet, path).surplusManeuvers) {
    app_.services.messages.ShowInformation(std::string(kSurplusManeuversMessage));
  }
}

}  // namespace ostrogar
