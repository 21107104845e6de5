/*
 * Carries out saving, loading and the reload offer, keeping the document's file, stamp and saved
 * revision and the recent-files list in step. Save hands the stored stamp to otv::SaveInPlace and
 * falls back to Save As. Each load path first asks MayDiscard and then goes through LoadFile.
 * LoadFile takes the stamp, reads the file, tells the document and adds the file to the recent
 * list. Dialog folders are kept in the shared TDialogFolders.
 */
#include "generator/app/character_files.h"

#include <string>
#include <system_error>

#include "common/file_stamp.h"
#include "common/path_text.h"
#include "generator/storage/character_file_apply.h"

namespace ostrogar {
namespace {

// Load falls out of the switch to the shared return, so any value other than the two named ones
// also reads as loading another character.
std::string_view Before(TDiscardReason reason) {
  switch (reason) {
    case TDiscardReason::Close:
      return "zamknięciem programu";
    case TDiscardReason::NewCharacter:
      return "utworzeniem nowej postaci";
    case TDiscardReason::Load:
      break;
  }
  return "wczytaniem innej postaci";
}

}  // namespace

void TCharacterFiles::BSaveClick() {
  Save();
}

void TCharacterFiles::ZapiszJakoClick() {
  SaveAs();
}

bool TCharacterFiles::Save() {
  const std::filesystem::path file = app_.document.File();
  // A character that was never saved has no file, so Save becomes Save As.
  if (file.empty()) return SaveAs();
  // SaveInPlace gets the stamp recorded at the last save or load, the questions it may ask, and
  // two callbacks: one writes the file and records it, the other saves under a new name.
  return otv::SaveInPlace(
      file, app_.document.Stamp(), Questions(),
      [&] {
        exports_.WriteTo(TExport::Character, file);
        Saved(file);
      },
      [this] { return SaveAs(); });
}

otv::TSaveQuestions TCharacterFiles::Questions() {
  IMessages& messages = app_.services.messages;
  return {[&messages](const std::string& warning, bool mayOverwrite) {
            return messages.AskAboutFile(warning, mayOverwrite);
          },
          [&messages](const std::string& notice) { messages.ShowInformation(notice); }};
}

bool TCharacterFiles::SaveAs() {
  const auto chosen = exports_.Run(TExport::Character);
  // The document and the recent list learn of the file only when the dialog returned one; a
  // cancelled dialog makes the result false.
  if (chosen) Saved(*chosen);
  return chosen.has_value();
}

void TCharacterFiles::Saved(const std::filesystem::path& file) {
  app_.document.Saved(file);
  recent_.Add(file);
}

bool TCharacterFiles::MayDiscard(TDiscardReason reason) {
  if (!app_.document.Modified()) return true;
  std::string name = app_.sheet.Text(TTextField::Eimie);
  if (name.empty()) name = "Bez nazwy";
  const std::string question = "Postać \u201e" + name +
                               "\u201d ma niezapisane zmiany. Czy zapisać je przed " +
                               std::string(Before(reason)) + "?";
  switch (app_.services.messages.AskSaveChanges(question)) {
    case TSaveAnswer::Save:
      // Choosing to save lets the character go only if the save succeeded; a cancelled Save As
      // keeps it.
      return Save();
    case TSaveAnswer::Discard:
      return true;
    case TSaveAnswer::Cancel:
      break;
  }
  return false;
}

// The open dialog also proposes a bare name to the save dialog, which then remembers no folder
// until a save is confirmed again.
void TCharacterFiles::BLoadClick() {
  if (!MayDiscard(TDiscardReason::Load)) return;
  folders_.Set(TSettingKey::zapotv, {});
  app_.sheet.ShowPage(TPage::TabUmiej1);
  TFileDialogRequest request;
  request.filterDescription = "Pliki programu [*.otv]";
  request.filterPattern = ExportRow(TExport::Character).filterPattern;
  request.defaultExtension = ExportRow(TExport::Character).extension;
  request.proposedName = loadName_;
  request.folder = otv::PathFromUtf8(folders_.Of(TSettingKey::wczyotv));
  request.mustExist = true;
  const auto chosen = app_.services.files.ChooseFileToOpen(request);
  if (!chosen) return;
  // The chosen name and folder are remembered, so the next open dialog proposes them.
  loadName_ = chosen->filename();
  folders_.Set(TSettingKey::wczyotv, otv::Utf8FromPath(chosen->parent_path()));
  LoadFile(*chosen);
}

void TCharacterFiles::LoadAtStartup(const std::filesystem::path& path) {
  LoadFile(path);
}

void TCharacterFiles::LoadDropped(const std::filesystem::path& path) {
  if (!MayDiscard(TDiscardReason::Load)) return;
  app_.sheet.ShowPage(TPage::TabUmiej1);
  LoadFile(path);
}

// A file that has gone since is named, and leaves the list.
void TCharacterFiles::LoadRecent(std::size_t index) {
  if (index >= recent_.Files().size()) return;
  const std::filesystem::path file = recent_.Files()[index];
  std::error_code error;
  // The error_code overload does not throw; a file whose existence cannot be checked is treated as
  // gone.
  if (!std::filesystem::exists(file, error)) {
    recent_.Remove(file);
    throw otv::TUserError("Plik \u201e" + otv::PathForMessage(file) + "\u201d już nie istnieje.");
  }
  // The missing-file check comes before the question, so no save is offered for a load that cannot
  // happen.
  if (!MayDiscard(TDiscardReason::Load)) return;
  app_.sheet.ShowPage(TPage::TabUmiej1);
  LoadFile(file);
}

void TCharacterFiles::WindowActivated() {
  const std::filesystem::path file = app_.document.File();
  // offeringReload_ keeps a second activation from asking again while the first question is still
  // open.
  if (offeringReload_ || !otv::ShouldOfferReload(file, app_.document.Stamp(),
                                                 app_.document.Modified(), offeredReload_)) {
    return;
  }
  offeringReload_ = true;
  const bool reload = app_.services.messages.AskYesNo(otv::ReloadQuestion(file));
  offeringReload_ = false;
  // Reloading goes through LoadFile, which takes a fresh stamp of the file.
  if (reload) LoadFile(file);
}

// The stamp is taken before the file is read: a change made while it is read is noticed later,
// never missed.
void TCharacterFiles::LoadFile(const std::filesystem::path& path) {
  const auto stamp = otv::StampOf(path);
  // If LoadCharacterFile throws, the document and the recent list stay as they were, because both
  // are updated only after it returns.
  const TLoadOutcome outcome = LoadCharacterFile(app_.sheet, path);
  app_.document.Loaded(path, stamp);
  recent_.Add(path);
  if (outcome.surplusManeuvers) {
    app_.services.messages.ShowInformation(std::string(kSurplusManeuversMessage));
  }
}

}  // namespace ostrogar
