#include "generator/app/recovery.h"

#include <chrono>
#include <string>
#include <vector>

#include "common/user_error.h"

#include "generator/storage/character_file_apply.h"
#include "generator/storage/character_file_writer.h"

namespace ostrogar {
namespace {

constexpr std::chrono::milliseconds kCopyDelay{1500};

std::string Quoted(const std::string& text) {
  return "\u201e" + text + "\u201d";
}

// "„Żółwik”, plik „/home/gracz/Żółwik.otv”, zapisana 13.12.2026, 11:45:07". What the folder
// says of a copy is outside text: shortened, its control characters shown.
std::string CopyLine(const TRecoveryCopy& copy) {
  std::string line = copy.character.empty() ? "postać bez imienia"
                                            : Quoted(otv::QuotedForMessage(copy.character));
  line += copy.originalFile.empty()
              ? ", nowa postać"
              : ", plik " + Quoted(otv::PathForMessage(copy.originalFile));
  if (!copy.writtenAt.empty()) line += ", zapisana " + otv::QuotedForMessage(copy.writtenAt);
  return line;
}

constexpr std::size_t kSkippedNamed = 5;

std::string SkippedMessage(const std::filesystem::path& folder,
                           const std::vector<std::filesystem::path>& skipped) {
  std::string names;
  for (std::size_t i = 0; i < skipped.size() && i < kSkippedNamed; ++i)
    names += (i == 0 ? "" : ", ") + Quoted(otv::PathForMessage(skipped[i].filename()));
  if (skipped.size() > kSkippedNamed)
    names += " i " + std::to_string(skipped.size() - kSkippedNamed) + " innych";
  return "W folderze kopii zapasowych " + Quoted(otv::PathForMessage(folder)) +
         " pominięto pliki, które nie są kopiami postaci: " + names + ".";
}

std::string CopiesHeading(std::size_t count) {
  if (count == 1) {
    return "Po nagle zamkniętym programie została niezapisana postać. Co z nią zrobić? "
           "„Później” zachowuje ją do następnego uruchomienia.";
  }
  return "Po nagle zamkniętych programach zostały niezapisane postacie (" + std::to_string(count) +
         "). Co zrobić z każdą z nich? Przywrócić można jedną: pozostałe zostaną zachowane do "
         "następnego uruchomienia, podobnie jak te oznaczone „Później”.";
}

}  // namespace

void TRecovery::Watch() {
  if (!app_.document.Modified()) {
    if (copied_) store_.Remove();
    copied_.reset();
    return;
  }
  if (copied_ == app_.history.Mark()) return;
  copied_ = app_.history.Mark();
  app_.services.scheduler.Schedule(kCopyDelay, [this] { WriteCopy(); });
}

// The window's thread only takes what the file holds of the character: its notes and lists are
// shared, not copied, so a key press in notes of many lines stays quick. The bytes are built by
// the writer. Whatever keeps the character from being written (a text the file cannot hold)
// keeps it from being copied too; the save will say why.
void TRecovery::WriteCopy() {
  if (!app_.document.Modified()) return;
  const IClock& clock = app_.services.clock;
  store_.Keep([snapshot = CharacterFileData(app_.sheet)] { return CharacterFileBytes(snapshot); },
              app_.document.File(), clock.SheetDate() + ", " + clock.SheetTime());
}

// One question for every copy. Copies not wanted go at once, those for later stay (their claim
// ends with this run), and of those to be restored the first is: the window holds one character.
void TRecovery::CheckFolderAtStart() {
  const std::string reason = store_.Prepare();
  if (reason.empty()) return;
  app_.services.messages.ShowWarning(
      "Nie można przechowywać kopii niezapisanych postaci w folderze " +
      Quoted(otv::PathForMessage(app_.arguments.recoveryFolder)) + ": " + reason +
      ". Po awarii lub nagłym zamknięciu programu niezapisane zmiany przepadną.");
}

bool TRecovery::OfferAtStart() {
  const TOrphans orphans = store_.Orphans();
  if (!orphans.skipped.empty())
    app_.services.messages.ShowWarning(
        SkippedMessage(app_.arguments.recoveryFolder, orphans.skipped));
  const std::vector<TRecoveryCopy>& copies = orphans.copies;
  if (copies.empty()) return false;
  std::vector<std::string> lines;
  for (const TRecoveryCopy& copy : copies)
    lines.push_back(CopyLine(copy));
  const std::vector<TCopyAnswer> answers =
      app_.services.messages.AskAboutCopies(CopiesHeading(copies.size()), lines);
  const TRecoveryCopy* restored = nullptr;
  for (std::size_t i = 0; i < copies.size() && i < answers.size(); ++i) {
    if (answers[i] == TCopyAnswer::Discard) TRecoveryStore::Discard(copies[i]);
    if (answers[i] == TCopyAnswer::Restore && !restored) restored = &copies[i];
  }
  if (!restored) return false;
  Restore(*restored);
  return true;
}

// A copy that cannot be read is kept for another try, and the reason is shown.
void TRecovery::Restore(const TRecoveryCopy& copy) {
  LoadCharacterFile(app_.sheet, copy.characterFile);
  app_.document.Restored(copy.originalFile);
  TRecoveryStore::Discard(copy);
}

void TRecovery::Close() {
  store_.Remove();
  copied_.reset();
}

}  // namespace ostrogar
