/*
 * Tests RunOtvSheet, which prints, appends or writes as PDF the sheets of saved characters, and
 * BatchPdfPaths, which names the PDF of each file. Each test gets its own folder holding a
 * catalogue and a saved rich character. Run calls the command with that folder, a fixed stamp, the
 * PDF writer the test sets and the terminal flag, and captures standard output and error. The
 * writer's bytes name the title, the character and the layout's first line, so a test can tell
 * which sheet and layout each PDF holds. The append tests swap in disks that fill up or count
 * flushes through TScopedFileSystem.
 */
#include "generator/cli/otvsheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/outside_file.h"
#include "common/user_error.h"
#include "generator/exports/file_names.h"
#include "generator/sheet/sheet_renderer.h"
#include "generator/sheet/text_export.h"
#include "generator/storage/character_file_writer.h"
#include "tests/common/links.h"
#include "tests/sheet/sheet_characters.h"
#include "tests/support/full_disk.h"

namespace ostrogar {
namespace {

namespace fs = std::filesystem;

// The maneuver lists of the rich test character, as a catalogue file beside the program.
void WriteCatalogue(const fs::path& folder) {
  std::string text;
  // Writes one section: its title and count, then the name, cost and level of each maneuver, each
  // on a CRLF line.
  const auto section = [&text](const char* title, std::vector<TManeuver> maneuvers) {
    text += std::string(title) + "\r\n" + std::to_string(maneuvers.size()) + "\r\n";
    for (const TManeuver& maneuver : maneuvers)
      text += std::string(maneuver.Name) + "\r\n" + std::to_string(maneuver.Cost) + "\r\n" +
              std::to_string(maneuver.MinLevel) + "\r\n";
  };
  section("Walka wręcz", {{"Chwyt", 3, 1}, {"Podcięcie", 2, 2}});
  section("Walka bronią", {{"Finta", 1, 2}});
  section("Strzelanie", {{"Strzał mierzony", 2, 1}});
  section("Rzucanie", {{"Rzut z obrotu", 2, 1}});
  // The text is converted with Utf8ToCp1250 before it is written, so the Polish letters reach the
  // file in that encoding.
  std::ofstream(folder / "manewry.dat", std::ios::binary) << *otv::Utf8ToCp1250(text);
}

std::string Utf8Sheet(const TSheetLines& lines) {
  return std::string(lines.TextWithEnds());
}

fs::path Fixture(const char* name) {
  return fs::path(OSTROGAR_TEST_DATA) / "characters" / name;
}

class OtvSheetTest : public ::testing::Test {
 protected:
  OtvSheetTest() {
    // The folder is named after the current test and removed before use, so nothing from an
    // earlier run or another test mixes in.
    folder = fs::temp_directory_path() /
             ("otvsheet_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteCatalogue(folder);
    testing::BuildRichCharacter(rich);
    WriteCharacterFile(rich, folder / "Borgil.otv");
  }
  ~OtvSheetTest() override { fs::remove_all(folder); }

  int Run(std::vector<std::string> arguments, bool toTerminal = false) {
    // Both streams are emptied so that each call's checks see only that call's output.
    out.str({});
    err.str({});
    return RunOtvSheet(arguments, {folder, testing::kStamp, pdf, toTerminal, pdfUnavailable}, out,
                       err);
  }

  // The rich character under another name, saved as `file`.
  void WriteNamed(const fs::path& file, std::string_view name) {
    testing::TRuledSheet sheet;
    testing::BuildRichCharacter(sheet);
    sheet.SetText(TTextField::Eimie, name);
    fs::create_directories(file.parent_path());
    WriteCharacterFile(sheet, file);
  }

  // Stands for the PDF writer: the bytes name the character and the layout's first line.
  std::function<std::string(const TPrintDocument&)> pdf = [](const TPrintDocument& document) {
    std::string bytes = "%PDF " + document.title + " " + document.characterName + " ";
    // The default layout arrives as styled text, where the sixth line's first run is taken.
    // --layout=graficzna arrives as a sheet description, where its first heading is taken.
    if (const auto* text = std::get_if<TStyledText>(&document.content))
      bytes += text->at(5).at(0).text;
    else
      bytes += std::get<TSheetDescription>(document.content).sections.at(0).heading;
    return bytes;
  };

  // Empty unless a test sets the reason the PDF module cannot be loaded.
  std::string pdfUnavailable;
  fs::path folder;
  testing::TRuledSheet rich;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(OtvSheetTest, PrintsTheSheetOfASavedCharacterInEitherLayout) {
  const std::string file = (folder / "Borgil.otv").string();
  EXPECT_EQ(Run({file}), 0);
  EXPECT_EQ(out.str(), Utf8Sheet(RenderSheet(rich, TSheetLayout::Description, testing::kStamp)));
  EXPECT_EQ(err.str(), "");

  EXPECT_EQ(Run({"--card", file, file}), 0);
  const std::string card = Utf8Sheet(RenderSheet(rich, TSheetLayout::Card, testing::kStamp));
  EXPECT_EQ(out.str(), card + card);
}

TEST_F(OtvSheetTest, ReportsBrokenFilesAndRendersTheOthers) {
  const std::string good = (folder / "Borgil.otv").string();
  const std::string broken = Fixture("broken_abc_on_value_line.otv").string();
  const std::string missing = (folder / "nie ma.otv").string();
  // Any failing file makes the exit code kOtvSheetLoadFailed, yet the good file is still printed.
  // The messages follow the order of the arguments.
  EXPECT_EQ(Run({broken, good, missing, Fixture("broken_count_beyond_end.otv").string()}),
            kOtvSheetLoadFailed);
  EXPECT_EQ(out.str(), Utf8Sheet(RenderSheet(rich, TSheetLayout::Description, testing::kStamp)));
  std::istringstream messages(err.str());
  std::string line;
  std::getline(messages, line);
  EXPECT_EQ(line,
            "otvsheet: " + broken + ": wiersz 194: 'abc' nie jest poprawną wartością całkowitą");
  std::getline(messages, line);
  EXPECT_EQ(line, "otvsheet: " + missing + ": nie ma takiego pliku ani folderu");
  std::getline(messages, line);
  EXPECT_TRUE(line.starts_with("otvsheet: " + Fixture("broken_count_beyond_end.otv").string()))
      << line;
  // Exactly three messages: one for each failing file.
  EXPECT_FALSE(std::getline(messages, line)) << line;
}

TEST_F(OtvSheetTest, AppendsSheetsAsTheAppendCommandDoes) {
  const fs::path collected = folder / "postacie.txt";
  const std::string file = (folder / "Borgil.otv").string();
  EXPECT_EQ(Run({"--append", collected.string(), file}), 0);
  // Both option spellings work, and appended sheets leave the output empty.
  EXPECT_EQ(Run({"--card", "--append=" + collected.string(), file, file}), 0);
  EXPECT_EQ(out.str(), "");
  const std::string card = SheetTextBytes(RenderSheet(rich, TSheetLayout::Card, testing::kStamp));
  EXPECT_EQ(
      otv::ReadWholeFile(collected, otv::kDocumentFileLimit),
      SheetTextBytes(RenderSheet(rich, TSheetLayout::Description, testing::kStamp)) + card + card);
}

// The sheets of one call go into the file at once: a target that fails is named, and takes
// nothing.
TEST_F(OtvSheetTest, AFailedAppendNamesTheFileAppendedTo) {
  const std::string file = (folder / "Borgil.otv").string();
  const fs::path target = folder / "karty";
  fs::create_directory(target);
  // The target is a folder, so nothing is appended, and is_empty shows nothing was created inside
  // it.
  EXPECT_EQ(Run({"--append", target.string(), file, file}), kOtvSheetLoadFailed);
  EXPECT_EQ(err.str(),
            "otvsheet: " + target.string() + ": nie jest zwykłym plikiem, lecz folderem\n");
  EXPECT_TRUE(fs::is_empty(target));
}

TEST_F(OtvSheetTest, ABrokenCatalogueIsNamedWithItsLine) {
  std::ofstream(folder / "manewry.dat", std::ios::binary) << "Walka wręcz\r\n1\r\nChwyt\r\nx\r\n";
  // A broken catalogue is reported with its line number, yet the run still succeeds.
  EXPECT_EQ(Run({(folder / "Borgil.otv").string()}), 0);
  EXPECT_TRUE(err.str().starts_with("otvsheet: " + (folder / "manewry.dat").string() +
                                    ": wiersz 4: 'x' nie jest poprawną wartością całkowitą\n"))
      << err.str();
}

// A disk that counts the flushes of the files written to it.
class TCountingDisk : public testing::TFullDisk {
 public:
  // The limit is the largest size_t, so no write runs out of room and only the flushes are
  // counted.
  TCountingDisk() : TFullDisk(std::numeric_limits<std::size_t>::max()) {}
  int Sync(otv::TFileHandle file) override {
    ++syncs;
    return TFullDisk::Sync(file);
  }
  int syncs = 0;
};

// A call's sheets reach the disk at once: three sheets take no more flushes than one. A write
// that fails part way leaves the collected file as it was; the message names that file.
TEST_F(OtvSheetTest, AppendsTheSheetsOfACallAtOnceOrNotAtAll) {
  const fs::path collected = folder / "postacie.txt";
  const std::string before = "Karty z wczoraj\r\n";
  otv::WriteFileAtomically(collected, before);
  const std::string file = (folder / "Borgil.otv").string();
  const std::string sheet =
      SheetTextBytes(RenderSheet(rich, TSheetLayout::Description, testing::kStamp));
  const auto flushesOf = [this](const std::vector<std::string>& arguments) {
    TCountingDisk disk;
    const otv::TScopedFileSystem scoped(disk);
    EXPECT_EQ(Run(arguments), 0);
    return disk.syncs;
  };
  const int forOne = flushesOf({"--append", collected.string(), file});
  // Three sheets cost as many flushes as one, so they reach the file together.
  EXPECT_EQ(flushesOf({"--append", collected.string(), file, file, file}), forOne);
  // One sheet comes from the first call and three from the second.
  const std::string appended = before + sheet + sheet + sheet + sheet;
  EXPECT_EQ(otv::ReadWholeFile(collected, otv::kDocumentFileLimit), appended);
  {
    // A limit of one sheet plus 100 is short of the two sheets this call appends, so the write
    // fails part way.
    testing::TFullDisk disk(sheet.size() + 100);
    const otv::TScopedFileSystem scoped(disk);
    EXPECT_EQ(Run({"--append", collected.string(), file, file}), kOtvSheetLoadFailed);
  }
  // The failed append leaves the file exactly as the successful ones made it.
  EXPECT_EQ(otv::ReadWholeFile(collected, otv::kDocumentFileLimit), appended);
  EXPECT_TRUE(err.str().starts_with("otvsheet: " + collected.string() + ": ")) << err.str();
}

TEST_F(OtvSheetTest, WithoutACatalogueTheManeuversAreLeftOut) {
  fs::remove(folder / "manewry.dat");
  EXPECT_EQ(Run({(folder / "Borgil.otv").string()}), 0);
  // The maneuver section is left out, the run still succeeds, and both the missing catalogue and
  // the skipped maneuvers are reported.
  EXPECT_EQ(out.str().find("Znane manewry"), std::string::npos);
  EXPECT_NE(err.str().find("Plik Manewry.dat nie istnieje."), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("Niektóre manewry nie zostały zaimportowane"), std::string::npos);
}

TEST_F(OtvSheetTest, WritesAPdfOfTheChosenLayoutForEachFile) {
  const std::string borgil = (folder / "Borgil.otv").string();
  fs::copy_file(borgil, folder / "Drugi.otv");
  const fs::path pdfFolder = folder / "pdf";
  fs::create_directory(pdfFolder);

  EXPECT_EQ(Run({"--pdf", (pdfFolder / "karta.pdf").string(), borgil}), 0);
  // With one file, --pdf writes exactly to the named path.
  EXPECT_EQ(otv::ReadWholeFile(pdfFolder / "karta.pdf", otv::kDocumentFileLimit),
            "%PDF O:TV KL Borgil Punkty na cechy: 35");
  // With two files the --pdf path gives only the folder. Each sheet takes the name BatchPdfPaths
  // makes from its file, and x.pdf is not written. Both hold Borgil because Drugi.otv is a copy.
  EXPECT_EQ(Run({"--layout=graficzna", "--pdf=" + (pdfFolder / "x.pdf").string(), borgil,
                 (folder / "Drugi.otv").string()}),
            0);
  EXPECT_EQ(otv::ReadWholeFile(pdfFolder / "Borgil.pdf", otv::kDocumentFileLimit),
            "%PDF O:TV KL Borgil Postać");
  EXPECT_EQ(otv::ReadWholeFile(pdfFolder / "Drugi.pdf", otv::kDocumentFileLimit),
            "%PDF O:TV KL Borgil Postać");
  EXPECT_FALSE(fs::exists(pdfFolder / "x.pdf"));
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "");
}

TEST_F(OtvSheetTest, AFailedPdfNamesTheFileAndTheOthersAreStillWritten) {
  const std::string borgil = (folder / "Borgil.otv").string();
  const std::string missing = (folder / "nie ma.otv").string();
  const fs::path target = folder / "brak" / "karta.pdf";
  // The folder brak does not exist, so the write fails and the message names the PDF target.
  EXPECT_EQ(Run({"--pdf", target.string(), borgil}), kOtvSheetLoadFailed);
  EXPECT_TRUE(err.str().starts_with("otvsheet: " + target.string() + ": ")) << err.str();
  EXPECT_FALSE(fs::exists(target));

  // With two inputs, only the missing one is reported. The other's PDF still lands in the folder
  // of a.pdf under its own name.
  EXPECT_EQ(Run({"--pdf", (folder / "a.pdf").string(), missing, borgil}), kOtvSheetLoadFailed);
  EXPECT_EQ(err.str(), "otvsheet: " + missing + ": nie ma takiego pliku ani folderu\n");
  EXPECT_TRUE(fs::exists(folder / "Borgil.pdf"));

  // A user error thrown by the PDF writer is reported against the target file.
  pdf = [](const TPrintDocument&) -> std::string { throw otv::TUserError("Brak czcionek"); };
  EXPECT_EQ(Run({"--pdf", (folder / "b.pdf").string(), borgil}), kOtvSheetLoadFailed);
  EXPECT_EQ(err.str(), "otvsheet: " + (folder / "b.pdf").string() + ": Brak czcionek\n");
}

TEST(BatchPdfPathsTest, EveryCharacterFileGetsANameOfItsOwn) {
  const struct {
    std::vector<fs::path> inputs;
    std::vector<fs::path> names;
  } cases[] = {
      {{"Borgil.otv", "x/Drugi.otv"}, {"Borgil.pdf", "Drugi.pdf"}},
      {{"a/same.otv", "b/same.otv"}, {"same (a).pdf", "same (b).pdf"}},
      // Some file systems take both for one name.
      {{"a/Same.otv", "b/same.otv", "c/other.otv"}, {"Same (a).pdf", "same (b).pdf", "other.pdf"}},
      {{"x/a/same.otv", "y/a/same.otv", "y/a/same.otv"},
       {"same (a).pdf", "same (a, 2).pdf", "same (a, 3).pdf"}},
      // A plain name that stays wins over a made-up one.
      {{"a/same.otv", "b/same.otv", "c/same (a).otv"},
       {"same (a, 2).pdf", "same (b).pdf", "same (a).pdf"}},
      {{"/same.otv", "/x/same.otv"}, {"same (1).pdf", "same (x).pdf"}},
      {{"a/b/../same.otv", "a/same.otv"}, {"same (a).pdf", "same (a, 2).pdf"}},
  };
  // Traced: two files named same.otv take their folder names. A file in the root has no folder
  // name and gets (1). a/b/../same.otv counts as a/same.otv, so the second of that pair gets (a,
  // 2). A third duplicate goes on to (a, 3).
  for (const auto& c : cases) {
    std::vector<fs::path> expected;
    for (const fs::path& name : c.names)
      expected.push_back(fs::path("out") / name);
    // Every name is placed in the output folder given as the first argument.
    EXPECT_EQ(BatchPdfPaths("out", c.inputs), expected) << c.inputs.front();
  }
}

// Sheets of several characters never share a file, and replace none that was there before
// unless --force allows it; all are refused before anything is written.
TEST_F(OtvSheetTest, SeveralPdfFilesLoseNoSheetAndReplaceNothingUnasked) {
  WriteNamed(folder / "a" / "same.otv", "Pierwszy");
  WriteNamed(folder / "b" / "same.otv", "Drugi");
  const fs::path pdfs = folder / "pdf";
  fs::create_directory(pdfs);
  const std::vector<std::string> arguments = {"--pdf", (pdfs / "x.pdf").string(),
                                              (folder / "a" / "same.otv").string(),
                                              (folder / "b" / "same.otv").string()};
  const auto sheetIn = [&](const char* name) {
    return otv::ReadWholeFile(pdfs / name, otv::kDocumentFileLimit);
  };
  // Both sheets are written, each named after its folder.
  EXPECT_EQ(Run(arguments), 0);
  EXPECT_EQ(sheetIn("same (a).pdf"), "%PDF O:TV KL Pierwszy Punkty na cechy: 35");
  EXPECT_EQ(sheetIn("same (b).pdf"), "%PDF O:TV KL Drugi Punkty na cechy: 35");

  fs::remove(pdfs / "same (a).pdf");
  otv::WriteFileAtomically(pdfs / "same (b).pdf", "cudzy plik");
  // same (b).pdf already exists, so the whole call is refused, and same (a).pdf is not written
  // either, though its name was free.
  EXPECT_EQ(Run(arguments), kOtvSheetLoadFailed);
  EXPECT_EQ(err.str(), "otvsheet: " + (pdfs / "same (b).pdf").string() +
                           ": plik już istnieje; aby go zastąpić, dodaj --force\n"
                           "otvsheet: nie zapisano żadnego pliku PDF\n");
  EXPECT_FALSE(fs::exists(pdfs / "same (a).pdf"));
  EXPECT_EQ(sheetIn("same (b).pdf"), "cudzy plik");

  std::vector<std::string> forced = arguments;
  forced.insert(forced.begin(), "--force");
  // --force lets the call replace same (b).pdf.
  EXPECT_EQ(Run(forced), 0);
  EXPECT_EQ(sheetIn("same (b).pdf"), "%PDF O:TV KL Drugi Punkty na cechy: 35");

  // The one file the user named is replaced as asked.
  EXPECT_EQ(Run({"--pdf", (pdfs / "same (a).pdf").string(), (folder / "b" / "same.otv").string()}),
            0);
  // The single named file is replaced without --force.
  EXPECT_EQ(sheetIn("same (a).pdf"), "%PDF O:TV KL Drugi Punkty na cechy: 35");

  // A name that leads to a file this call wrote already is not written again.
  fs::remove(pdfs / "same (b).pdf");
  // same (b).pdf now leads to same (a).pdf, which the forced call writes first.
  OSTROGAR_LINK_OR_SKIP("same (a).pdf", pdfs / "same (b).pdf");
  EXPECT_EQ(Run(forced), kOtvSheetLoadFailed);
  // Writing the second sheet through the link would overwrite the first. It is refused, so same
  // (a).pdf keeps Pierwszy's sheet.
  EXPECT_EQ(sheetIn("same (a).pdf"), "%PDF O:TV KL Pierwszy Punkty na cechy: 35");
  EXPECT_THAT(err.str(), ::testing::StartsWith("otvsheet: " + (pdfs / "same (b).pdf").string() +
                                               ": w tym pliku jest już karta innej postaci"));
}

// A terminal takes control characters for commands: there the name shows them as symbols; a
// pipe or a file gets the sheet as it is.
TEST_F(OtvSheetTest, ControlCharactersOfTheTextsReachATerminalOnlyAsSymbols) {
  // An escape sequence and a bell character in the character's name.
  const std::string name = "\x1b[31mX\x07";
  WriteNamed(folder / "kolor.otv", name);
  testing::TRuledSheet sheet;
  testing::BuildRichCharacter(sheet);
  sheet.SetText(TTextField::Eimie, name);
  const std::string raw = Utf8Sheet(RenderSheet(sheet, TSheetLayout::Description, testing::kStamp));
  std::string shown = raw;
  shown.replace(shown.find(name), name.size(), otv::VisibleText(name));
  // Each control character becomes its Unicode control picture.
  ASSERT_EQ(otv::VisibleText(name), "\u241b[31mX\u2407");

  for (const bool toTerminal : {false, true}) {
    EXPECT_EQ(Run({(folder / "kolor.otv").string()}, toTerminal), 0);
    // Only the terminal output swaps the control characters; the rest of the sheet is identical.
    EXPECT_EQ(out.str(), toTerminal ? shown : raw) << toTerminal;
  }
}

TEST_F(OtvSheetTest, TheLayoutOptionChoosesTheTextLayoutToo) {
  const std::string file = (folder / "Borgil.otv").string();
  // --layout karta picks the card for the text sheet, as --card does.
  EXPECT_EQ(Run({"--layout", "karta", file}), 0);
  EXPECT_EQ(out.str(), Utf8Sheet(RenderSheet(rich, TSheetLayout::Card, testing::kStamp)));
  EXPECT_TRUE(AsksForPdf({"--pdf=a.pdf"}));
  // After --, an argument is a file name, so --pdfy there asks for no PDF.
  EXPECT_FALSE(AsksForPdf({"--", "--pdfy"}));
  pdf = nullptr;
  // With no PDF writer given, asking for a PDF is a usage error.
  EXPECT_EQ(Run({"--pdf", "a.pdf", file}), kOtvSheetUsageError);
  EXPECT_EQ(err.str(), "otvsheet: ta wersja programu nie zapisuje plików PDF\n");
  // A program that has a PDF module it cannot load says why, and writes nothing.
  pdfUnavailable = "Nie można wczytać modułu /x/otvsheet-pdf.so: nie ma takiego pliku";
  // A reason means a writer exists but cannot work: the run fails with kOtvSheetLoadFailed and no
  // file is made.
  EXPECT_EQ(Run({"--pdf", (folder / "a.pdf").string(), file}), kOtvSheetLoadFailed);
  EXPECT_EQ(err.str(), "otvsheet: nie można zapisywać plików PDF. " + pdfUnavailable + "\n");
  EXPECT_FALSE(fs::exists(folder / "a.pdf"));
}

TEST_F(OtvSheetTest, HelpAndUsageErrors) {
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(out.str().find("--card"), std::string::npos);
  EXPECT_NE(out.str().find("--append"), std::string::npos);
  EXPECT_NE(out.str().find("--pdf"), std::string::npos);
  EXPECT_NE(out.str().find("--version"), std::string::npos);
  out.str("");
  EXPECT_EQ(Run({"--version"}), 0);
  // The version is the program name and OSTROGAR_VERSION on one line.
  EXPECT_EQ(out.str(), "otvsheet " OSTROGAR_VERSION "\n");
  out.str("");
  // Each of these is refused: no arguments, an unknown option, --append or --pdf with no value,
  // graficzna or an unknown name as the text layout, --pdf with --append, and --force without
  // --pdf.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{},
        {"--kolor", "a.otv"},
        {"a.otv", "--append"},
        {"--layout", "graficzna", "a.otv"},
        {"--layout=tabela", "a.otv"},
        {"a.otv", "--pdf"},
        {"--pdf", "a.pdf", "--append", "b.txt", "a.otv"},
        {"--force", "a.otv"}}) {
    EXPECT_EQ(Run(arguments), kOtvSheetUsageError);
    // Every usage error points to --help and prints nothing on the output.
    EXPECT_NE(err.str().find("otvsheet --help"), std::string::npos);
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
}  // namespace ostrogar
