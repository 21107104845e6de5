#include "generator/app/character_files.h"

#include <string>

#include "generator/app/action_names.h"
#include "generator/app/proposed_file_name.h"
#include "generator/storage/character_file_apply.h"
#include "generator/storage/character_file_writer.h"

namespace ostrogar {
namespace {

constexpr char kExtension[] = "otv";
constexpr char kPattern[] = "*.OTV";

std::string FolderOf(const std::filesystem::path& file) {
  return file.parent_path().string();
}

}  // namespace

void TCharacterFiles::BSaveClick() {
  app_.boundary.Run([&] { Save(); });
}

// A load replaces the whole character: it is one action of the history. The load at start is
// where the history begins.
void TCharacterFiles::BLoadClick() {
  app_.Act(kLoadActionName, [&] { Load(); });
}

void TCharacterFiles::LoadAtStartup(const std::filesystem::path& path) {
  app_.boundary.Run([&] { LoadFile(path); });
}

void TCharacterFiles::LoadDropped(const std::filesystem::path& path) {
  app_.Act(kLoadActionName, [&] {
    app_.sheet.ShowPage(TPage::TabUmiej1);
    LoadFile(path);
  });
}

// The save dialog then holds a bare name: the folder it remembers is empty until a save is
// confirmed again.
std::filesystem::path TCharacterFiles::ProposeSaveName() {
  const TCharacterSheet& sheet = app_.sheet;
  folders_.zapotv.clear();
  return ProposedFileName(sheet.Text(TTextField::Eimie), sheet.Text(TTextField::ERasa), ".otv");
}

void TCharacterFiles::Save() {
  const std::string startFolder = folders_.zapotv;
  TFileDialogRequest request;
  request.filterDescription = "Pliki programu (*.otv)";
  request.filterPattern = kPattern;
  request.defaultExtension = kExtension;
  request.proposedName = ProposeSaveName();
  request.folder = startFolder;
  request.askBeforeOverwrite = true;
  const auto chosen = app_.services.files.ChooseFileToSave(request);
  if (!chosen) return;
  folders_.zapotv = FolderOf(*chosen);
  WriteCharacterFile(app_.sheet, *chosen);
}

void TCharacterFiles::Load() {
  ProposeSaveName();
  app_.sheet.ShowPage(TPage::TabUmiej1);
  TFileDialogRequest request;
  request.filterDescription = "Pliki programu [*.otv]";
  request.filterPattern = kPattern;
  request.defaultExtension = kExtension;
  request.proposedName = loadName_;
  request.folder = folders_.wczyotv;
  request.mustExist = true;
  const auto chosen = app_.services.files.ChooseFileToOpen(request);
  if (!chosen) return;
  loadName_ = chosen->filename();
  folders_.wczyotv = FolderOf(*chosen);
  LoadFile(*chosen);
}

void TCharacterFiles::LoadFile(const std::filesystem::path& path) {
  if (LoadCharacterFile(app_.sheet, path).surplusManeuvers) {
    app_.services.messages.ShowInformation(std::string(kSurplusManeuversMessage));
  }
}

}  // namespace ostrogar
