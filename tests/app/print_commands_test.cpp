/*
 * Checks the print page's commands. They render the sheet into a text box whose lines are styled
 * runs, append it to a text file in cp1250 with CRLF line ends, write RTF, print, preview and
 * export PDF, copy to the clipboard as plain text, HTML and RTF, and change sizes and bold in the
 * box. Each test drives one TGenerator whose sheet box is the fixture's `box`, so what it shows
 * can be compared with what reached files, the printer or the clipboard. File dialogs take their
 * answers from `fakes.files.answers` in order, with a null answer cancelling the dialog, and each
 * test writes only inside its own temporary folder.
 */
#include "generator/app/print_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "generator/app/generator.h"
#include "generator/sheet/rtf_writer.h"
#include "tests/support/fake_services.h"
#include "tests/support/full_disk.h"
#include "tests/support/test_program.h"

namespace ostrogar {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

using testing::TFullDisk;

// Reads in binary mode so CRLF line ends and single bytes reach the comparison unchanged.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class PrintCommandsTest : public ::testing::Test {
 protected:
  // Attaching `box` makes the generator render into it; the log and the shown messages are cleared
  // so each test sees only what its own commands produced.
  PrintCommandsTest() : app(fakes.Services(), fakes.frame, {testing::kTestProgram, ""}) {
    app.FormCreate();
    app.AttachSheetBox(&box);
    fakes.log.Clear();
    fakes.messages.shown.clear();
    // The folder is named after the running test and emptied first, so leftovers of an earlier run
    // cannot satisfy or fail checks such as fs::is_empty.
    folder = fs::temp_directory_path() /
             ("ostrogar_print_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  // Removes the folder and everything in it after each test.
  ~PrintCommandsTest() override { fs::remove_all(folder); }

  // The sheet as the text file holds it.
  std::string SheetBytes() {
    // The expected file bytes: every run converted from UTF-8 to cp1250 and every line closed with
    // CRLF, as the text export writes them.
    std::string bytes;
    for (const TStyledLine& line : box.content) {
      for (const TStyledRun& run : line)
        bytes += *otv::Utf8ToCp1250(run.text);
      bytes += "\r\n";
    }
    return bytes;
  }

  // at() throws for a line past the end, so a rendering that is too short fails the test instead
  // of reading out of range.
  const TStyledLine& Line(std::size_t index) const { return box.content.at(index); }

  testing::TFakeServices fakes;
  testing::TFakeSheetBox box;
  TGenerator app;
  fs::path folder;
};

// Showing the page fills the box. The card layout adds lines to the description, and choosing the
// description again gives its line count back.
TEST_F(PrintCommandsTest, ShowingThePageOrChoosingALayoutRendersTheSheet) {
  app.Run(TShowPage{TPage::TabDrukowanie});
  ASSERT_GT(box.content.size(), 30u);
  EXPECT_EQ(Line(1), (TStyledLine{{"Ostrogar: Tarvenia - Kadrelin", true, 12}}));
  EXPECT_EQ(Line(2), (TStyledLine{{"Data Wydruku:13.12.2026 godzina 11:45:07", false, 10}}));
  const std::size_t description = box.content.size();

  app.Run(TChoosePrintLayout{TPrintLayout::Card});
  EXPECT_TRUE(app.Sheet().IsChecked(TCheckField::RBKar));
  EXPECT_GT(box.content.size(), description);  // the card lists all nine attributes
  app.Run(TChoosePrintLayout{TPrintLayout::Description});
  EXPECT_EQ(box.content.size(), description);
}

// Both dialog answers name the same file, so the second append lands after the first and the file
// holds the sheet twice, beginning with the dashed separator line.
TEST_F(PrintCommandsTest, AppendingTwiceGivesTheSheetTwice) {
  app.Run(TShowPage{TPage::TabDrukowanie});
  const fs::path file = folder / "postacie.txt";
  fakes.files.answers = {file, file};
  app.Run(TCommand::GzapiszClick);
  EXPECT_EQ(ReadBytes(file), SheetBytes());
  app.Run(TCommand::GzapiszClick);
  EXPECT_EQ(ReadBytes(file), SheetBytes() + SheetBytes());
  EXPECT_TRUE(ReadBytes(file).starts_with("---------------------------------------\r\n"));
  EXPECT_THAT(fakes.messages.shown,
              ElementsAre("Zapis został dodany do pliku.", "Zapis został dodany do pliku."));

  // The first request is the append dialog. It proposes a name from character and race and asks no
  // overwrite question, since the file is added to.
  const TFileDialogRequest& request = fakes.files.requests.at(0);
  EXPECT_EQ(request.proposedName, "Anonim-Czysta postać.txt");
  EXPECT_EQ(request.filterDescription, "Pliki tekstowe (*.txt)");
  EXPECT_EQ(request.title, "Dodaj do pliku");  // the file is added to, not replaced
  EXPECT_EQ(request.acceptLabel, "&Dodaj");
  EXPECT_FALSE(request.askBeforeOverwrite);
  EXPECT_EQ(request.defaultExtension, "txt");
  EXPECT_EQ(fakes.files.requests.at(1).folder, folder);  // the folder is remembered
}

TEST_F(PrintCommandsTest, AppendKeepsWhatTheFileHeld) {
  app.Run(TShowPage{TPage::TabDrukowanie});
  const fs::path file = folder / "postacie.txt";
  // Bytes already in the file stay first and untouched; the sheet follows them.
  std::ofstream(file, std::ios::binary) << "Stara posta\xE6\r\n";
  fakes.files.answers = {file};
  app.Run(TCommand::GzapiszClick);
  EXPECT_EQ(ReadBytes(file), "Stara posta\xE6\r\n" + SheetBytes());
}

// A text box of millions of lines would take gigabytes; the file and the clipboard still get
// every line.
TEST_F(PrintCommandsTest, ASheetTooLongForTheBoxIsShownCutAndExportedWhole) {
  // Ticking CDolacz brings the notes into the sheet, so sixty thousand note lines make it far
  // longer than the box will take.
  app.Sheet().SetChecked(TCheckField::CDolacz, true);
  otv::TPackedLines notes;
  for (int i = 0; i < 60'000; ++i)
    notes.push_back("wiersz " + std::to_string(i));
  app.Sheet().SetLines(TLinesField::MInfo, notes);
  app.Run(TShowPage{TPage::TabDrukowanie});
  // The box stops at a bounded number of lines and ends with a note that the rest is not shown,
  // while the file and the clipboard still hold the last note line.
  ASSERT_LE(box.content.size(), 50'001U);
  EXPECT_THAT(box.content.back().front().text, HasSubstr("nie są tu pokazane"));

  const fs::path file = folder / "postacie.txt";
  fakes.files.answers = {file};
  app.Run(TCommand::GzapiszClick);
  EXPECT_NE(ReadBytes(file).find("wiersz 59999\r\n"), std::string::npos);
  app.Run(TCommand::GKopiujAllClick);
  // The clipboard's plain text ends lines with LF, where the file uses CRLF.
  EXPECT_NE(fakes.clipboard.content.plainText.find("wiersz 59999\n"), std::string::npos);

  // So is a line too long for the box to lay out.
  app.Sheet().SetLines(TLinesField::MInfo, {});
  std::string name;
  // Twenty thousand "Ż" letters make one name line too long for the box.
  for (int i = 0; i < 20'000; ++i)
    name += "Ż";
  app.Sheet().SetText(TTextField::Eimie, name);
  app.Run(TChoosePrintLayout{TPrintLayout::Description});
  // No run in the box exceeds the bound, while the file gets the whole name, one byte per letter.
  for (const TStyledLine& line : box.content)
    for (const TStyledRun& run : line)
      ASSERT_LE(run.text.size(), 10'003U);
  fakes.files.answers = {file};
  app.Run(TCommand::GzapiszClick);
  EXPECT_NE(ReadBytes(file).find(std::string(20'000, '\xAF')), std::string::npos);
}

TEST_F(PrintCommandsTest, FailedAppendIsCutBackAndNotConfirmed) {
  app.Run(TShowPage{TPage::TabDrukowanie});
  const fs::path file = folder / "postacie.txt";
  std::ofstream(file, std::ios::binary) << "Pierwsza\r\n";
  fakes.files.answers = {file};
  // The disk object is in use only inside the scoped block, so after it the file is read through
  // the ordinary file system.
  TFullDisk fullDisk(100);
  {
    otv::TScopedFileSystem scoped(fullDisk);
    app.Run(TCommand::GzapiszClick);
  }
  // The failed append is cut back to exactly the bytes the file held, and the only message is the
  // disk-full one, with no confirmation.
  EXPECT_EQ(ReadBytes(file), "Pierwsza\r\n");
  EXPECT_THAT(fakes.messages.shown, ElementsAre("Nie zapisano. Plik „" + file.string() +
                          "”: dysk jest pełny. Poprzednia zawartość pliku pozostała bez zmian."));
}

TEST_F(PrintCommandsTest, CancelledDialogsChangeNothing) {
  app.Run(TShowPage{TPage::TabDrukowanie});
  // The null answers cancel the text and RTF dialogs, and with `printed` false the print gives no
  // job: no message, no file and no job follow.
  fakes.files.answers = {std::nullopt, std::nullopt};
  fakes.printer.printed = false;
  app.Run(TCommand::GzapiszClick);
  app.Run(TCommand::GzapszrtfClick);
  app.Run(TCommand::GDrukujClick);
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_TRUE(fakes.printer.jobs.empty());
}

TEST_F(PrintCommandsTest, RtfFileAndPrintTakeTheBoxAsItIsNow) {
  // The slash in the name becomes an underscore in the proposed file name, as the expectation
  // below shows.
  app.Sheet().SetText(TTextField::Eimie, "Żaneta/Zła");
  app.Run(TShowPage{TPage::TabDrukowanie});
  // After one enlargement, the RTF file and the print job must both match the box as enlarged,
  // with the heading at 11 points.
  app.Run(TCommand::GPOwiekszClick);
  const fs::path file = folder / "sheet.rtf";
  // The old content is replaced whole, since the RTF dialog asks before overwriting instead of
  // appending.
  std::ofstream(file) << "old";
  fakes.files.answers = {file};
  app.Run(TCommand::GzapszrtfClick);
  app.Run(TCommand::GDrukujClick);

  EXPECT_EQ(ReadBytes(file), RtfDocument(box.content));
  EXPECT_EQ(box.content.at(1).at(0).pointSize, 11);
  EXPECT_EQ(fakes.files.requests.at(0).proposedName, "Żaneta_Zła-Czysta postać.rtf");
  EXPECT_TRUE(fakes.files.requests.at(0).askBeforeOverwrite);
  EXPECT_TRUE(fakes.files.requests.at(0).acceptLabel.empty());
  ASSERT_EQ(fakes.printer.jobs.size(), 1u);
  EXPECT_EQ(fakes.printer.jobs[0], box.content);
  EXPECT_EQ(fakes.log.Entries().back(), "print O:TV KL");
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// Printed to a file, the sheet is proposed under the character's name and race, in the folder
// of the last export of this run, else of the last run's.
TEST_F(PrintCommandsTest, PrintingToAFileProposesNameAndRaceBesideTheLastExport) {
  app.Run(TShowPage{TPage::TabDrukowanie});
  app.Run(TCommand::GDrukujClick);
  EXPECT_EQ(fakes.printer.documents.at(0).proposedFile, "Anonim-Czysta postać.pdf");

  // A text export folder in the settings, read by FormShow, places the next proposal in that
  // folder; an RTF export in this run then wins over it.
  fakes.settings.values = {{"zaptxt", "/home/gracz/wydruki"}, {"pok", "0"}};
  app.FormShow();
  app.Run(TCommand::GDrukujClick);
  EXPECT_EQ(fakes.printer.documents.at(1).proposedFile,
            "/home/gracz/wydruki/Anonim-Czysta postać.pdf");

  app.Sheet().SetText(TTextField::Eimie, "Żaneta");
  fakes.files.answers = {folder / "karta.rtf"};
  app.Run(TCommand::GzapszrtfClick);
  app.Run(TCommand::GDrukujClick);
  EXPECT_EQ(fakes.printer.documents.at(2).proposedFile, folder / "Żaneta-Czysta postać.pdf");
}

TEST_F(PrintCommandsTest, CopyAllSelectsEverythingAndCopySelectionNeedsOne) {
  app.Run(TShowPage{TPage::TabDrukowanie});
  // Copy with nothing selected does nothing, not even a log entry.
  app.Run(TCommand::GKopiujClick);
  EXPECT_TRUE(fakes.log.Entries().empty());

  app.Run(TCommand::GKopiujAllClick);
  EXPECT_TRUE(box.allSelected);
  const TClipboardContent& copied = fakes.clipboard.content;
  EXPECT_TRUE(copied.plainText.starts_with(
      "---------------------------------------\nOstrogar: Tarvenia - Kadrelin\n"));
  EXPECT_NE(copied.html.find("font-weight: bold;\">Ostrogar: Tarvenia - Kadrelin<"),
            std::string::npos);
  EXPECT_EQ(copied.rtf, RtfDocument(box.content));

  // With one line selected, only its text is copied, with no line end.
  box.allSelected = false;
  box.selectedLine = 1;
  app.Run(TCommand::GKopiujClick);
  EXPECT_EQ(fakes.clipboard.content.plainText, "Ostrogar: Tarvenia - Kadrelin");
}

TEST_F(PrintCommandsTest, SizesGrowShrinkAndReturnToNormal) {
  app.Run(TShowPage{TPage::TabDrukowanie});
  // Three enlargements leave every run at 13 points, the heading included.
  for (int i = 0; i < 3; ++i)
    app.Run(TCommand::GPOwiekszClick);
  for (const TStyledLine& line : box.content)
    for (const TStyledRun& run : line)
      EXPECT_EQ(run.pointSize, 13);

  // Normal size gives back 10 points for body lines and 12 bold for the heading.
  app.Run(TCommand::GCzcionkaNormalClick);
  EXPECT_EQ(Line(0).at(0).pointSize, 10);
  EXPECT_EQ(Line(1).at(0), (TStyledRun{"Ostrogar: Tarvenia - Kadrelin", true, 12}));

  // Twelve shrinks from the heading's 12 points end at 1, not below.
  for (int i = 0; i < 12; ++i)
    app.Run(TCommand::GZmniejszClick);
  EXPECT_EQ(Line(1).at(0).pointSize, 1);
}

TEST_F(PrintCommandsTest, BoldTogglesOnTheSelection) {
  app.Run(TShowPage{TPage::TabDrukowanie});
  // Bold with no selection changes nothing, so the heading is still bold when it is checked next.
  app.Run(TCommand::GBoldClick);  // nothing selected
  const std::size_t heading = 13;
  ASSERT_EQ(Line(heading).at(0), (TStyledRun{"Postać", true, 10}));
  box.selectedLine = heading;
  app.Run(TCommand::GBoldClick);
  EXPECT_FALSE(Line(heading).at(0).bold);
  app.Run(TCommand::GBoldClick);
  EXPECT_TRUE(Line(heading).at(0).bold);
  EXPECT_FALSE(Line(0).at(0).bold);
}

// The designed sheet is shown as pages; printing, the preview and the PDF take the document of
// the chosen layout, the text exports the card layout's text.
TEST_F(PrintCommandsTest, TheDesignedSheetIsShownAsPagesAndPrintedPreviewedAndExported) {
  app.Sheet().SetText(TTextField::Eimie, "Borgil");
  app.Run(TShowPage{TPage::TabDrukowanie});
  // The designed layout unchecks the card option and shows pages instead of lines; those pages
  // hold the description, the character's name and the layout's name.
  app.Run(TChoosePrintLayout{TPrintLayout::Designed});
  EXPECT_TRUE(app.Sheet().IsChecked(TCheckField::RBGraf));
  EXPECT_FALSE(app.Sheet().IsChecked(TCheckField::RBKar));
  ASSERT_TRUE(box.pages.has_value());
  EXPECT_TRUE(std::holds_alternative<TSheetDescription>(box.pages->content));
  EXPECT_EQ(box.pages->characterName, "Borgil");
  EXPECT_EQ(box.pages->layoutName, "Karta graficzna");

  app.Run(TCommand::GDrukujClick);
  app.Run(TCommand::GPodgladClick);
  ASSERT_EQ(fakes.printer.documents.size(), 2U);
  // Printing and the preview both receive the same document as the pages shown.
  EXPECT_EQ(fakes.printer.documents[0], *box.pages);
  EXPECT_EQ(fakes.printer.previews, std::vector<TPrintDocument>{*box.pages});

  const fs::path pdf = folder / "Borgil-Czysta postać.pdf";
  fakes.files.answers = {pdf};
  app.Run(TCommand::GEksportPdfClick);
  ASSERT_EQ(fakes.files.requests.size(), 1U);
  EXPECT_EQ(fakes.files.requests[0].proposedName, "Borgil-Czysta postać.pdf");
  EXPECT_EQ(fakes.files.requests[0].defaultExtension, "pdf");
  EXPECT_TRUE(fakes.files.requests[0].askBeforeOverwrite);
  EXPECT_EQ(ReadBytes(pdf), fakes.printer.Pdf(*box.pages));
  // The PDF's folder is remembered under zappdf for the next export dialog.
  EXPECT_EQ(app.DialogFolders().Of(TSettingKey::zappdf), folder.string());

  // The preview's PDF button saves the same PDF.
  const fs::path previewed = folder / "podglad.pdf";
  fakes.printer.previewAsksPdf = true;
  fakes.files.answers = {previewed};
  app.Run(TCommand::GPodgladClick);
  EXPECT_EQ(ReadBytes(previewed), fakes.printer.Pdf(*box.pages));

  // The text file takes the card layout's lines; the tools of the box have no text to act on.
  const fs::path text = folder / "zebrane.txt";
  fakes.files.answers = {text};
  // The text export takes the card layout's lines, since the pages have no text, and copy all
  // leaves the clipboard untouched.
  app.Run(TCommand::GzapiszClick);
  EXPECT_NE(ReadBytes(text).find("Cechy i Umiej"), std::string::npos);
  app.Run(TCommand::GKopiujAllClick);
  EXPECT_THAT(fakes.log.Entries(), ::testing::Not(::testing::Contains("clipboard")));
}

TEST_F(PrintCommandsTest, APdfThatCannotBeMadeIsReportedAndNothingIsWritten) {
  app.Run(TShowPage{TPage::TabDrukowanie});
  // When the PDF cannot be made, the export shows a single message and writes no file into the
  // folder.
  fakes.printer.pdfFails = true;
  fakes.files.answers = {folder / "karta.pdf"};
  app.Run(TCommand::GEksportPdfClick);
  EXPECT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_TRUE(fs::is_empty(folder));
}
}  // namespace
}  // namespace ostrogar
