#include "generator/app/recovery.h"

#include <chrono>
#include <sstream>

#include "generator/storage/character_file_apply.h"
#include "generator/storage/character_file_writer.h"

namespace ostrogar {
namespace {

constexpr std::chrono::milliseconds kCopyDelay{1500};

std::string OfferQuestion(const TRecoveryCopy& copy) {
  return "Znaleziono niezapisaną postać z " + copy.writtenAt + ". Przywrócić ją?";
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

// Whatever keeps the character from being written (a text the file cannot hold) keeps it from
// being copied too; the save will say why.
void TRecovery::WriteCopy() {
  if (!app_.document.Modified()) return;
  std::ostringstream bytes;
  try {
    WriteCharacterFile(app_.sheet, bytes);
  } catch (const std::exception&) {
    return;
  }
  const IClock& clock = app_.services.clock;
  store_.Keep(std::move(bytes).str(), app_.document.File(),
              clock.SheetDate() + ", " + clock.SheetTime());
}

bool TRecovery::OfferAtStart() {
  for (const TRecoveryCopy& copy : store_.Orphans()) {
    if (Offer(copy)) return true;
  }
  return false;
}

// A copy that is not wanted is removed; one that cannot be read is kept for another try and
// the reason is shown.
bool TRecovery::Offer(const TRecoveryCopy& copy) {
  if (!app_.services.messages.AskYesNo(OfferQuestion(copy))) {
    TRecoveryStore::Discard(copy);
    return false;
  }
  LoadCharacterFile(app_.sheet, copy.characterFile);
  app_.document.Restored(copy.originalFile);
  TRecoveryStore::Discard(copy);
  return true;
}

void TRecovery::Close() {
  store_.Remove();
  copied_.reset();
}

}  // namespace ostrogar
