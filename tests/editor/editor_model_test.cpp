/*
 * Tests TEditorModel, which loads a file of CR LF lines from a path or a stream and exposes 397
 * labelled entries over them. An entry is picked with LRzeczyChange, its shown text is edited with
 * EDaneChange, committed with BOKClick and written with Save. The helpers Load, Saved and LinesOf
 * push bytes through string streams, so each test can compare the saved output byte by byte. The
 * checks cover exact round trips of a real file, the visible display and restoration of bytes that
 * have no visible form, and which controls are enabled at each step. They also cover the window
 * title, and failed loads, commits and saves leaving the model as it was.
 */
#include "editor/model/editor_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "common/outside_file.h"
#include "common/user_error.h"
#include "editor/model/visible_text.h"
#include "failing_stream.h"

namespace otvedytor {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// OSTROGAR_TEST_DATA is a macro that the build must define as the folder holding the test data.
const fs::path kGeneratorFile = fs::path(OSTROGAR_TEST_DATA) / "editor" / "generator_2_0.otv";

// The name becomes EPlik and appears in the window title, so tests that check either pass their
// own name.
void Load(TEditorModel& model, const std::string& bytes, const fs::path& name = "wczytany.otv") {
  std::istringstream in(bytes);
  model.Load(in, name);
}

// Saving through this helper also makes "zapisany.otv" the open file's name and clears
// ZapiszEnabled, as the checks at the enable test and the title test show.
std::string Saved(TEditorModel& model) {
  std::ostringstream out;
  model.Save(out, "zapisany.otv");
  return out.str();
}

// Splits on '\n' only, so each element keeps its '\r': "a\r\nb\r\n" gives {"a\r", "b\r"}. For a
// file ending in CR LF the element count is the line count, so "" gives 0 and "a\r\n" gives 1.
std::vector<std::string> LinesOf(const std::string& crLfFile) {
  std::vector<std::string> lines;
  std::istringstream in(crLfFile);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Commits the shown text of an entry unchanged, as a user who types and deletes a letter does.
void CommitUnchanged(TEditorModel& model, int entry) {
  model.LRzeczyChange(entry);
  // The commit goes through the shown text, so an exact save proves that turning shown text back
  // into bytes restores the line.
  model.EDaneChange(model.EDane());
  model.BOKClick();
}

TEST(EditorModel, EntriesCarryTheLabelsOfTheFileLines) {
  const struct {
    int entry;
    const char* label;
  } cases[] = {
      {1, "  1. Kondycja.Min"},
      {102, "102. Plywanie.Max"},
      {157, "157. Zimna.Max"},
      {185, "185. kondycja.Wartość"},
      {249, "249. Zimna.Wartość"},
      {311, "311 Opis"},
      {313, "313. Plywanie.nie_wrodzona (0 może/1 nie może)"},
      {368, "368. Zimna.nie_wrodzona"},
      {397, "397. Punkty_na_manewry_wartosc"},
  };
  // Entries are numbered from 1, and each label must match character for character, including the
  // padded "  1." and the "311" label without a dot.
  for (const auto& c : cases)
    EXPECT_EQ(TEditorModel::EntryLabel(c.entry), c.label);
  EXPECT_EQ(TEditorModel::kEntryCount, 397);
}

TEST(EditorModel, AGeneratorFileCommittedUnchangedIsSavedByteIdentical) {
  const std::string original = otv::ReadWholeFile(kGeneratorFile, otv::kDocumentFileLimit);
  TEditorModel model;
  model.Load(kGeneratorFile);
  EXPECT_EQ(model.EDane(), "1");
  model.LRzeczyChange(311);
  EXPECT_EQ(model.EDane(), "Plik wersja 1.4, kopatybilny z 1.3");
  // The entries span the first and last entry, the name at 308 and the text lines around it. Each
  // of them is committed through its shown text.
  for (const int entry : {1, 305, 308, 312, 397})
    CommitUnchanged(model, entry);
  EXPECT_EQ(Saved(model), original);
}

TEST(EditorModel, ANewNameChangesLine308Only) {
  const std::string original = otv::ReadWholeFile(kGeneratorFile, otv::kDocumentFileLimit);
  TEditorModel model;
  model.Load(kGeneratorFile);
  model.LRzeczyChange(308);
  EXPECT_EQ(model.EDane(), "Zbyszko z Bogdańca");
  // The Polish letters must be committed as the single bytes expected below, one byte per letter.
  model.EDaneChange("Jagienka ze Zgorzelic łąś");
  model.BOKClick();

  std::vector<std::string> expected = LinesOf(original);
  expected[307] = "Jagienka ze Zgorzelic \xB3\xB9\x9C\r";
  EXPECT_EQ(LinesOf(Saved(model)), expected);
}

TEST(EditorModel, ControlAndUndefinedBytesAreShownVisiblyAndKept) {
  std::string line;
  // This builds a line of every byte value except CR and LF, which would split it into several
  // lines.
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\r' && byte != '\n') line += static_cast<char>(byte);
  }
  // The s suffix makes this a std::string literal, so the embedded NUL before "z" is kept rather
  // than ending the string.
  const std::string file = "przed\r\n" + line + "\r\nx\x81\x83\x88\x90\x98y\0z\r\n"s;
  TEditorModel model;
  Load(model, file);

  model.LRzeczyChange(3);
  // Each undefined byte appears as U+E000 plus the byte value, e.g. 0x90 as U+E090, and NUL
  // appears as U+2400.
  EXPECT_EQ(model.EDane(), "x\uE081\uE083\uE088\uE090\uE098y\u2400z");
  model.LRzeczyChange(2);
  const std::string shown = model.EDane();
  // The first six UTF-8 bytes are two three-byte characters, U+2400 and U+2401, which show bytes 0
  // and 1.
  EXPECT_EQ(shown.substr(0, 6), "\u2400\u2401");
  EXPECT_NE(shown.find("\u2421"), std::string::npos);  // DEL
  // C2 followed by the byte is the UTF-8 form of a C1 control character, and none of them may
  // reach the shown text.
  for (const int c1 : {0x81, 0x83, 0x88, 0x90, 0x98}) {
    const char raw[] = {static_cast<char>(0xC2), static_cast<char>(c1), 0};
    EXPECT_EQ(shown.find(raw), std::string::npos) << "an invisible control character is shown";
  }

  // Committing both lines through their shown text must give back the original file, NULs and
  // undefined bytes included.
  CommitUnchanged(model, 2);
  CommitUnchanged(model, 3);
  EXPECT_EQ(Saved(model), file);
}

TEST(EditorModel, StandInsTypedByTheUserBecomeTheirBytes) {
  // LineBytesOf turns shown text back into file bytes, and gives nullopt when any character has no
  // byte in the file, e.g. Cyrillic letters or a private-use character outside the undefined-byte
  // range.
  EXPECT_EQ(LineBytesOf("a\u2409b\uE090"), "a\tb\x90");
  EXPECT_EQ(LineBytesOf("Łódź"), "\xA3\xF3\x64\x9F");
  EXPECT_EQ(LineBytesOf("Привет"), std::nullopt);
  EXPECT_EQ(LineBytesOf("\uE0A0"), std::nullopt);  // not a stand-in of an undefined byte
  // MayBeShown accepts the control pictures and Polish letters and rejects tab, C1 controls and
  // the character after ß.
  EXPECT_TRUE(MayBeShown(U'\u2400'));
  EXPECT_TRUE(MayBeShown(U'ż'));
  EXPECT_FALSE(MayBeShown(U'\u0081'));  // the byte itself would be invisible
  EXPECT_FALSE(MayBeShown(U'\t'));
  EXPECT_FALSE(MayBeShown(U'ß' + 1));
}

TEST(EditorModel, ControlsAreEnabledAsTheEditingGoesOn) {
  auto state = [](const TEditorModel& m) {
    // The flags are kept in the order entries, BOK, Zapisz.
    return std::vector<bool>{m.EntriesEnabled(), m.BOKEnabled(), m.ZapiszEnabled()};
  };
  TEditorModel model;
  std::ostringstream sink;
  EXPECT_EQ(state(model), (std::vector<bool>{false, false, false})) << "start";

  // Before any load, edits, commits and saves do nothing: no flag changes and the sink receives no
  // bytes.
  model.EDaneChange("x");
  model.BOKClick();
  model.Save(sink, "x.otv");
  EXPECT_EQ(state(model), (std::vector<bool>{false, false, false})) << "nothing loaded yet";
  EXPECT_EQ(sink.str(), "");

  Load(model, "a\r\nb\r\n");
  EXPECT_EQ(state(model), (std::vector<bool>{true, false, false})) << "load";
  model.EDaneChange("c");
  EXPECT_EQ(state(model), (std::vector<bool>{true, true, false})) << "typing";
  model.LRzeczyChange(2);
  EXPECT_EQ(state(model), (std::vector<bool>{true, false, false})) << "another entry";
  model.EDaneChange("d");
  model.BOKClick();
  EXPECT_EQ(state(model), (std::vector<bool>{true, false, true})) << "OK";
  // Saving clears ZapiszEnabled.
  Saved(model);
  EXPECT_EQ(state(model), (std::vector<bool>{true, false, false})) << "save";
  model.EDaneChange("e");
  model.BOKClick();
  // A load replaces a committed but unsaved change without complaint. Asking the user first is
  // left to the window, whose test covers it.
  Load(model, "f\r\n");
  EXPECT_EQ(state(model), (std::vector<bool>{true, false, false})) << "a load starts unchanged";
}

TEST(EditorModel, TheTitleNamesTheOpenFileAndMarksAnUnsavedChange) {
  TEditorModel model;
  // Until a load the title is the program's name alone. Afterwards it is "file – program", and an
  // asterisk after the file name marks a committed but unsaved change.
  EXPECT_EQ(model.WindowTitle(), "O: TV KL - Rezezi OTV");
  Load(model, "a\r\n", u8"/dane/postać.otv");
  EXPECT_EQ(model.WindowTitle(), "postać.otv – O: TV KL - Rezezi OTV");
  model.EDaneChange("b");
  EXPECT_EQ(model.WindowTitle(), "postać.otv – O: TV KL - Rezezi OTV") << "typed, not committed";
  model.BOKClick();
  EXPECT_EQ(model.WindowTitle(), "postać.otv* – O: TV KL - Rezezi OTV");
  std::ostringstream out;
  model.Save(out, "/kopie/kopia.otv");
  EXPECT_EQ(model.WindowTitle(), "kopia.otv – O: TV KL - Rezezi OTV") << "saved as another";
  EXPECT_EQ(model.EPlik(), "/kopie/kopia.otv");
#ifndef _WIN32  // names on Windows are always Unicode
  // Outside Windows a file name is raw bytes. The newline must show as U+240A and the invalid byte
  // as U+FFFD in the title.
  Load(model, "a\r\n", "/dane/z\nowa\xFF.otv");
  EXPECT_EQ(model.WindowTitle(), "z\u240Aowa\uFFFD.otv – O: TV KL - Rezezi OTV");
#endif
}

TEST(EditorModel, PickingAnotherEntryDropsTheTypedText) {
  TEditorModel model;
  Load(model, "a\r\nb\r\n");
  model.EDaneChange("zmiana");
  // Picking another entry discards the uncommitted text, and the line itself keeps its old bytes.
  model.LRzeczyChange(2);
  EXPECT_EQ(model.EDane(), "b");
  model.LRzeczyChange(1);
  EXPECT_EQ(model.EDane(), "a");
  EXPECT_EQ(model.Lines().Line(1), "a");
}

TEST(EditorModel, TheSelectedEntryStaysAcrossLoads) {
  TEditorModel model;
  Load(model, "a\r\nb\r\n");
  model.LRzeczyChange(2);
  Load(model, "c\r\nd\r\n", "drugi.otv");
  EXPECT_EQ(model.SelectedEntry(), 2);
  EXPECT_EQ(model.EDane(), "d");
  EXPECT_EQ(model.EPlik(), "drugi.otv");
}

TEST(EditorModel, AnEntryBeyondTheEndShowsNothingAndIsAppendedOnlyOnCommit) {
  const struct {
    std::string file;
    int entry;
    std::string saved;
    const char* notice;
  } cases[] = {
      {"a\r\nb\r\n", 3, "a\r\nb\r\nx\r\n",
       "Wiersza 3 nie było w pliku (liczba wierszy pliku: 2). Dopisano go na końcu pliku."},
      {"a\r\n", 3, "a\r\n\r\nx\r\n",
       "Wiersza 3 nie było w pliku (liczba wierszy pliku: 1). Dopisano go na końcu pliku razem "
       "z pustym wierszem 2."},
      {"", 4, "\r\n\r\n\r\nx\r\n",
       "Wiersza 4 nie było w pliku (liczba wierszy pliku: 0). Dopisano go na końcu pliku razem "
       "z pustymi wierszami 1–3."},
  };
  // Each case selects an entry past the last line. The commit appends the missing lines as empty
  // ones and BOKClick returns a Polish notice that counts them.
  for (const auto& c : cases) {
    TEditorModel model;
    Load(model, c.file);
    model.LRzeczyChange(c.entry);
    EXPECT_FALSE(model.SelectedLineExists());
    EXPECT_EQ(model.EDane(), "");
    // Moving away and back must not append anything; only a commit does.
    model.LRzeczyChange(1);  // looking at it changes nothing
    model.LRzeczyChange(c.entry);
    EXPECT_EQ(model.Lines().Count(), LinesOf(c.file).size());

    model.EDaneChange("x");
    EXPECT_EQ(model.BOKClick(), c.notice);
    EXPECT_TRUE(model.SelectedLineExists());
    EXPECT_EQ(Saved(model), c.saved);
  }
}

TEST(EditorModel, TextTheFileCannotHoldIsNotCommitted) {
  TEditorModel model;
  Load(model, "a\r\n");
  model.EDaneChange("Привет");
  EXPECT_THROW(model.BOKClick(), otv::TUserError);
  EXPECT_TRUE(model.BOKEnabled());
  EXPECT_FALSE(model.ZapiszEnabled());
  EXPECT_EQ(model.Lines().Line(1), "a");
}

TEST(EditorModel, ARawLineBreakOrControlCharacterIsNotCommitted) {
  // Each value holds a line break or a control character with no visible form. Committing it would
  // split the line or hide a byte, so it is refused and the count stays 3.
  for (const std::string typed : {"a\nb", "a\r\nb", "a\rb", "\n", "a\tb", "\x7F", "\u0090"}) {
    TEditorModel model;
    Load(model, "a\r\nb\r\nc\r\n");
    model.LRzeczyChange(2);
    model.EDaneChange(typed);
    EXPECT_THROW(model.BOKClick(), otv::TUserError) << typed;
    EXPECT_FALSE(model.ZapiszEnabled());
    EXPECT_EQ(model.Lines().Count(), 3u);
    EXPECT_EQ(model.Lines().Line(2), "b");
  }
}

TEST(EditorModel, AFailedLoadLeavesEverythingAsItWas) {
  TEditorModel model;
  Load(model, "a\r\nb\r\n", "pierwszy.otv");
  model.LRzeczyChange(2);
  model.EDaneChange("zmiana");
  model.BOKClick();

  // One load fails on a missing folder and the other on a stream that yields a few bytes and then
  // throws. Both must leave the earlier file, text and pending change in place.
  EXPECT_THROW(model.Load("/nonexistent/folder/drugi.otv"), otv::TFileError);
  TFailingBuffer broken("c\r\nd\r\ne");
  std::istream in(&broken);
  EXPECT_THROW(model.Load(in, "trzeci.otv"), otv::TFileError);

  EXPECT_EQ(model.EPlik(), "pierwszy.otv");
  EXPECT_EQ(model.EDane(), "zmiana");
  EXPECT_TRUE(model.ZapiszEnabled());
  // The change committed before the failed loads is still saved.
  EXPECT_EQ(Saved(model), "a\r\nzmiana\r\n");
}

TEST(EditorModel, AFailedSaveKeepsZapiszEnabledAndTheOldFile) {
  const fs::path folder = fs::temp_directory_path() / "otvedytor_save_test";
  // Clears any folder left behind by an earlier run, so the old content below is the only file in
  // it.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path target = folder / "postacie.otv";
  { std::ofstream(target, std::ios::binary) << "stary\r\n"; }

  TEditorModel model;
  Load(model, "a\r\n", target);
  model.EDaneChange("nowy");
  model.BOKClick();
  // The folder "brak" does not exist, so the save fails and must leave both the open name and the
  // unsaved flag as they were.
  EXPECT_THROW(model.Save(folder / "brak" / "inny.otv"), otv::TFileError);
  EXPECT_TRUE(model.ZapiszEnabled());
  EXPECT_EQ(model.EPlik(), target);

  // With no good bytes the first write overflows and throws.
  TFailingBuffer broken("");
  std::ostream out(&broken);
  EXPECT_THROW(model.Save(out, "x.otv"), otv::TFileError);
  EXPECT_TRUE(model.ZapiszEnabled());

  // Saving to the path replaces "stary" with the committed line, which clears the unsaved flag and
  // keeps the name.
  model.Save(target);
  EXPECT_EQ(otv::ReadWholeFile(target, otv::kDocumentFileLimit), "nowy\r\n");
  EXPECT_FALSE(model.ZapiszEnabled());
  EXPECT_EQ(model.EPlik(), target);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace otvedytor
