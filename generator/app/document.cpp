/*
 * Decides whether the character differs from its saved state by comparing the history's current
 * mark with the revision recorded for that file, and keeps each file's stamp. Settle applies a
 * pending change of file once an operation has finished.
 */
#include "generator/app/document.h"

#include "common/path_text.h"
#include "common/program_info.h"

namespace ostrogar {

bool TDocument::Modified() const {
  const TDocumentMark& mark = history_.Mark();
  const auto saved = savedRevisions_.find(mark.file);
  // A file with no recorded revision counts as modified.
  return saved == savedRevisions_.end() || saved->second != mark.revision;
}

void TDocument::Saved(const std::filesystem::path& file) {
  // Saving under a new name first moves the history's mark to that file, so the revision recorded
  // next belongs to it.
  if (File() != file) history_.MoveFile(File(), file);
  savedRevisions_[file] = history_.Mark().revision;
  Stamp(file, otv::StampOf(file));
}

std::optional<otv::TFileStamp> TDocument::Stamp() const {
  const auto found = stamps_.find(File());
  if (found == stamps_.end()) return std::nullopt;
  return found->second;
}

void TDocument::Stamp(const std::filesystem::path& file, std::optional<otv::TFileStamp> stamp) {
  if (stamp) {
    stamps_[file] = *stamp;
  } else {
    stamps_.erase(file);
  }
}

void TDocument::Settle() {
  if (!pending_) return;
  history_.SetFile(pending_->file);
  if (pending_->clean) {
    savedRevisions_[pending_->file] = history_.Mark().revision;
  } else {
    savedRevisions_.erase(pending_->file);
  }
  pending_.reset();
}

std::string TDocument::Title() const {
  const bool modified = Modified();
  // A new, untouched character shows only the program caption; a modified file "a.otv" shows
  // "a.otv* – " followed by the caption.
  if (File().empty() && !modified) return std::string(kMainWindowCaption);
  std::string title = File().empty() ? "Bez nazwy" : otv::Utf8FromPath(File().filename());
  if (modified) title += '*';
  return title + " \u2013 " + std::string(kMainWindowCaption);
}

}  // namespace ostrogar
