/*
 * Decides how a save over a known file goes: the file's current status is compared with the stamp
 * (size, modification time, identity) remembered at the last load or save. The resulting obstacle
 * becomes a route once the player is asked through TSaveQuestions, and SaveInPlace then runs the
 * in-place writer or the save-elsewhere callback. The file also decides when to offer a reload and
 * words the Polish notices and save-failure text.
 */
#include "common/file_stamp.h"

#include "common/user_error.h"

namespace otv {
namespace {

// Wraps the path's message form in Polish low and high quotation marks.
std::string Quoted(const std::filesystem::path& file) {
  return "\u201e" + PathForMessage(file) + "\u201d";
}

// Whether a regular file lies at the path (links followed).
bool IsRegularFile(const std::filesystem::path& path) {
  TFileStatus status;
  return Files().StatusAt(TFolder(), path, true, status) && status.kind == TFileKind::Regular;
}

// What stands in the way of saving over `file` in place, looked at just before the save.
enum class TSaveObstacle {
  None,
  ReadOnly,          // the file forbids writing itself
  ChangedElsewhere,  // another program wrote it since it was loaded or saved here
  Gone,              // it was deleted or moved away since
};

// `remembered`: the file's stamp at the last load or save; none when the program knows no file.
TSaveObstacle SaveObstacle(const std::filesystem::path& file,
                           const std::optional<TFileStamp>& remembered) {
  TFileStatus status;
  // A missing file is an obstacle only when a stamp exists; with no stamp there was never a file
  // to lose.
  if (!Files().StatusAt(TFolder(), file, true, status))
    return remembered ? TSaveObstacle::Gone : TSaveObstacle::None;
  // Read-only is checked before the stamp, so a read-only file that was also changed is reported
  // as read-only.
  if (status.kind == TFileKind::Regular && status.readOnly) return TSaveObstacle::ReadOnly;
  // A difference in any one of size, time or identity counts, so a file replaced by another of
  // equal size and time still differs by its id.
  if (remembered && TFileStamp{status.size, status.modified, status.id} != *remembered)
    return TSaveObstacle::ChangedElsewhere;
  return TSaveObstacle::None;
}

// Where a save in place goes, once the player was asked what needs asking.
enum class TSaveRoute { InPlace, Elsewhere, Nowhere };

TSaveRoute RouteOfSave(const std::filesystem::path& file,
                       const std::optional<TFileStamp>& remembered, const TSaveQuestions& ask) {
  switch (SaveObstacle(file, remembered)) {
    case TSaveObstacle::None:
      return TSaveRoute::InPlace;
    case TSaveObstacle::Gone:
      // The player is only told; the route stays in place, and the save recreates the file at its
      // old path.
      ask.tell(GoneFileNotice(file));
      return TSaveRoute::InPlace;
    case TSaveObstacle::ReadOnly:
      // The second argument is false here and true below; here every answer but SaveAs, Overwrite
      // included, ends in Nowhere.
      return ask.askAboutFile(ReadOnlyFileWarning(file), false) == TFileAnswer::SaveAs
                 ? TSaveRoute::Elsewhere
                 : TSaveRoute::Nowhere;
    case TSaveObstacle::ChangedElsewhere:
      break;
  }
  // Reached only for ChangedElsewhere.
  switch (ask.askAboutFile(ChangedFileWarning(file), true)) {
    case TFileAnswer::Overwrite:
      return TSaveRoute::InPlace;
    case TFileAnswer::SaveAs:
      return TSaveRoute::Elsewhere;
    case TFileAnswer::Cancel:
      break;
  }
  return TSaveRoute::Nowhere;
}

}  // namespace

std::optional<TFileStamp> StampOf(const std::filesystem::path& path) {
  TFileStatus status;
  if (!Files().StatusAt(TFolder(), path, true, status)) return std::nullopt;
  return TFileStamp{status.size, status.modified, status.id};
}

bool IsReadOnlyFile(const std::filesystem::path& path) {
  // With no stamp, a missing or changed file both give None, so only ReadOnly can come out.
  return SaveObstacle(path, std::nullopt) == TSaveObstacle::ReadOnly;
}

bool SaveInPlace(const std::filesystem::path& file, const std::optional<TFileStamp>& remembered,
                 const TSaveQuestions& ask, const std::function<void()>& writeInPlace,
                 const std::function<bool()>& saveElsewhere) {
  switch (RouteOfSave(file, remembered, ask)) {
    case TSaveRoute::InPlace:
      // An exception from the writer propagates, and nothing is returned.
      writeInPlace();
      return true;
    case TSaveRoute::Elsewhere:
      return saveElsewhere();
    case TSaveRoute::Nowhere:
      break;
  }
  return false;
}

bool ShouldOfferReload(const std::filesystem::path& file,
                       const std::optional<TFileStamp>& remembered, bool unsavedChanges,
                       std::optional<TFileStamp>& offered) {
  // Nothing is offered with no known file or stamp, or while unsaved edits would be lost by a
  // reload.
  if (file.empty() || !remembered || unsavedChanges) return false;
  const auto now = StampOf(file);
  // `offered` keeps the last stamp asked about, so one outside change is offered once; a further
  // change makes a new stamp, which differs from `offered`, and is asked about again.
  if (!now || *now == *remembered || now == offered) return false;
  offered = now;
  return true;
}


std::string ReadOnlyFileWarning(const std::filesystem::path& file) {
  return "Plik " + Quoted(file) +
         " jest tylko do odczytu i nie zostanie zastąpiony. Można zapisać go pod inną nazwą.";
}

std::string ChangedFileWarning(const std::filesystem::path& file) {
  return "Plik " + Quoted(file) + " został zmieniony przez inny program po wczytaniu.";
}

std::string GoneFileNotice(const std::filesystem::path& file) {
  return "Plik " + Quoted(file) +
         " został usunięty lub przeniesiony przez inny program. Zostanie zapisany na nowo w tym "
         "samym miejscu.";
}

std::string ReloadQuestion(const std::filesystem::path& file) {
  return "Plik " + Quoted(file) + " został zmieniony przez inny program. Wczytać go ponownie?";
}

void WriteTellingFailure(const std::filesystem::path& file, const std::function<void()>& write) {
  // Looked at before writing, so that the failure text can say whether an earlier version of the
  // file existed.
  const bool hadFile = IsRegularFile(file);
  try {
    write();
  } catch (const TFileError& error) {
    // Only file errors are reworded; other failures pass through unchanged.
    throw TUserError(SaveFailureMessage(error, hadFile));
  }
}

std::string SaveFailureMessage(const TFileError& error, bool hadFile) {
  std::string message = "Nie zapisano. " + FileErrorMessage(error);
  if (hadFile) message += " Poprzednia zawartość pliku pozostała bez zmian.";
  return message;
}

}  // namespace otv
