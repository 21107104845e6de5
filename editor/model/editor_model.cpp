#include "editor/model/editor_model.h"

#include <utility>

#include "common/leftover_files.h"
#include "common/user_error.h"
#include "editor/model/visible_text.h"

namespace otvedytor {
namespace {

std::size_t LineNumber(int entry) {
  return static_cast<std::size_t>(entry);
}

// Tells the user which lines a commit beyond the end of the file added.
std::string AppendedLinesNotice(std::size_t oldCount, std::size_t line) {
  std::string notice = "Wiersza " + std::to_string(line) +
                       " nie było w pliku (liczba wierszy pliku: " + std::to_string(oldCount) +
                       "). Dopisano go na końcu pliku";
  if (line == oldCount + 2) {
    notice += " razem z pustym wierszem " + std::to_string(oldCount + 1);
  } else if (line > oldCount + 2) {
    notice += " razem z pustymi wierszami " + std::to_string(oldCount + 1) + "–" +
              std::to_string(line - 1);
  }
  return notice + ".";
}

}  // namespace

const std::string& TEditorModel::EntryLabel(int entry) {
  return otv::EditorLabel(entry);
}

bool TEditorModel::SelectedLineExists() const {
  return LineNumber(selectedEntry_) <= lines_.Count();
}

// The editor now knows the file's folder: what a save that was killed there left goes first.
// The stamp is taken before the file is read: a change made while it is read is noticed later.
void TEditorModel::Load(const std::filesystem::path& path) {
  otv::RemoveLeftoversOnce(path.parent_path());
  const auto stamp = otv::StampOf(path);
  Replace(TLineList::ReadFile(path), path);
  stamp_ = stamp;
}

void TEditorModel::Load(std::istream& in, const std::filesystem::path& name) {
  Replace(TLineList::Read(in), name);
  stamp_.reset();
}

void TEditorModel::Replace(TLineList lines, const std::filesystem::path& name) {
  lines_ = std::move(lines);
  file_ = name;
  entriesEnabled_ = true;
  zapiszEnabled_ = false;
  ShowSelectedLine();
}

// The text shown before is let go first: a line may be hundreds of megabytes.
void TEditorModel::ShowSelectedLine() {
  std::string().swap(eDane_);
  eDane_ = SelectedLineExists() ? VisibleText(lines_.Line(LineNumber(selectedEntry_))) : "";
  bokEnabled_ = false;
}

void TEditorModel::LRzeczyChange(int entry) {
  if (!entriesEnabled_ || entry < 1 || entry > kEntryCount) return;
  selectedEntry_ = entry;
  ShowSelectedLine();
}

void TEditorModel::EDaneChange(std::string text) {
  if (!entriesEnabled_) return;
  eDane_ = std::move(text);
  bokEnabled_ = true;
}

std::optional<std::string> TEditorModel::BOKClick() {
  if (!bokEnabled_) return std::nullopt;
  auto bytes = LineBytesOf(eDane_);
  if (!bytes) {
    throw otv::TUserError("Tekstu nie można zapisać: zawiera znaki spoza kodowania pliku.");
  }
  const std::size_t oldCount = lines_.Count();
  const std::size_t line = LineNumber(selectedEntry_);
  lines_.Set(line, std::move(*bytes));
  bokEnabled_ = false;
  zapiszEnabled_ = true;
  if (line <= oldCount) return std::nullopt;
  return AppendedLinesNotice(oldCount, line);
}

void TEditorModel::Save(const std::filesystem::path& path) {
  if (!entriesEnabled_) return;
  lines_.WriteFile(path);
  Saved(path);
  stamp_ = otv::StampOf(path);
}

void TEditorModel::Save(std::ostream& out, const std::filesystem::path& name) {
  if (!entriesEnabled_) return;
  lines_.Write(out);
  Saved(name);
  stamp_.reset();
}

void TEditorModel::Saved(const std::filesystem::path& path) {
  file_ = path;
  zapiszEnabled_ = false;
}

std::string TEditorModel::WindowTitle() const {
  if (!entriesEnabled_) return std::string(kCaption);
  std::string title = otv::PathForMessage(file_.filename());
  if (zapiszEnabled_) title += '*';
  return title + " \u2013 " + std::string(kCaption);
}

}  // namespace otvedytor
