#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_stamp.h"
#include "common/otv_lines.h"
#include "editor/model/line_list.h"

// Everything the editor's window shows, and one operation per event of the window. The window
// only draws this state and forwards its events; it keeps none of its own.
namespace otvedytor {

class TEditorModel {
 public:
  // Entry k of the list stands for line k of the file.
  static constexpr int kEntryCount = otv::kFixedLineCount;
  // The window's caption; with a file open the title puts the file's name before it.
  static constexpr std::string_view kCaption = "O: TV KL - Rezezi OTV";

  // The label under which entry `entry` (1 to 397) is offered, for example "  1. Kondycja.Min".
  static const std::string& EntryLabel(int entry);

  // `LRzeczy`: the selected entry; with `EDane` enabled once a file is loaded.
  int SelectedEntry() const { return selectedEntry_; }
  bool EntriesEnabled() const { return entriesEnabled_; }
  // `EDane`: the shown text of the selected line (see visible_text.h).
  const std::string& EDane() const { return eDane_; }
  // Whether the selected entry has a line in the loaded file; past its end `EDane` is empty.
  bool SelectedLineExists() const;
  // `BOK` is enabled while `EDane` holds text the user typed and has not committed.
  bool BOKEnabled() const { return bokEnabled_; }
  // `Zapisz` is enabled while a committed change has not been saved.
  bool ZapiszEnabled() const { return zapiszEnabled_; }
  // "Zapisz jako..." is enabled while a file is open.
  bool ZapiszJakoEnabled() const { return entriesEnabled_; }
  // `EPlik`: the open file, the one loaded or last saved to; both file dialogs propose it and
  // "Zapisz" writes to it.
  const std::filesystem::path& EPlik() const { return file_; }
  // How the open file was when it was last loaded or saved here; none when unknown.
  const std::optional<otv::TFileStamp>& Stamp() const { return stamp_; }
  // "postać.otv* – O: TV KL - Rezezi OTV", the "*" while a change is unsaved; the caption
  // alone while no file is open.
  std::string WindowTitle() const;
  const TLineList& Lines() const { return lines_; }

  // `WczytajClick` with the file chosen. The lines are replaced only when the whole file was
  // read; a failure throws otv::TFileError and changes nothing.
  void Load(const std::filesystem::path& path);
  // The same from a stream; `name` is what `EPlik` then shows.
  void Load(std::istream& in, const std::filesystem::path& name);

  // `LRzeczyChange`: a text typed but not committed is dropped.
  void LRzeczyChange(int entry);
  // `EDaneChange`: the user changed the text.
  void EDaneChange(std::string text);
  // `BOKClick`: the selected line takes the text. When the file had no such line, it is
  // appended (with empty lines before it where the file ends earlier) and the returned text
  // tells the user so. Throws otv::TUserError when the text cannot be written in the code page.
  std::optional<std::string> BOKClick();
  // A save to the file given (while a file is open): writes every line followed by CR LF, and
  // the file saved to becomes the open file. A failure throws otv::TFileError and leaves the
  // state (and the old file) as it was.
  void Save(const std::filesystem::path& path);
  // The same into a stream; `name` is what `EPlik` then shows.
  void Save(std::ostream& out, const std::filesystem::path& name);

 private:
  void Replace(TLineList lines, const std::filesystem::path& name);
  void ShowSelectedLine();
  void Saved(const std::filesystem::path& path);

  TLineList lines_;
  int selectedEntry_ = 1;
  std::string eDane_;
  bool entriesEnabled_ = false;
  bool bokEnabled_ = false;
  bool zapiszEnabled_ = false;
  std::filesystem::path file_;
  std::optional<otv::TFileStamp> stamp_;
};

}  // namespace otvedytor
