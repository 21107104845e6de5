/*
 * Tests the printed character sheet by writing real PDFs and reading them back with the poppler
 * tools pdftotext, pdfinfo and pdffonts, run as child processes. The fixture skips its tests when
 * pdftotext or pdfinfo cannot be found. Characters come from .otv fixtures or from
 * BuildRichCharacter. The checks cover the text and the page count, fonts and Polish letters,
 * margins measured from word boxes, PDF metadata, a rendered page picture and the otvsheet program
 * run without a display. main keeps one TPaperSession for the whole run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QColor>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/atomic_file.h"
#include "common/user_error.h"
#include "generator/paper/paper_output.h"
#include "generator/paper/pdf_document.h"
#include "generator/paper/pdf_info.h"
#include "generator/paper/sheet_fonts.h"
#include "generator/powers/maneuver_catalogue.h"
#include "generator/sheet/sheet_description.h"
#include "generator/sheet/sheet_pages.h"
#include "generator/sheet/sheet_renderer.h"
#include "generator/sheet/styled_runs.h"
#include "generator/storage/character_file_apply.h"
#include "tests/sheet/sheet_characters.h"

namespace ostrogar {
namespace {

namespace fs = std::filesystem;
using testing::TRuledSheet;

// 15 mm in points: 15 × 72 / 25.4 ≈ 42.52.
constexpr double kMarginPoints = 15 * 72 / 25.4;
constexpr double kA4Width = 595.0;  // as the PDF writer rounds A4
constexpr double kA4Height = 842.0;

// OSTROGAR_TEST_DATA comes from the build; for example, "typical" gives sheets/typical.otv beneath
// it.
fs::path SheetFixture(const std::string& name) {
  return fs::path(OSTROGAR_TEST_DATA) / "sheets" / (name + ".otv");
}

// Runs a poppler tool on a file and gives its output; skips the test when the tool is missing.
std::string Poppler(const char* tool, QStringList arguments) {
  // Gives an empty string when the tool is not found; skipping happens in SetUp, through
  // HavePoppler.
  const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
  if (program.isEmpty()) return {};
  QProcess process;
  process.start(program, arguments);
  // Waits at most 60 seconds. Only the standard output is returned.
  process.waitForFinished(60000);
  return process.readAllStandardOutput().toStdString();
}

// Checks only the two tools that SetUp requires.
bool HavePoppler() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

class PaperTest : public ::testing::Test {
 protected:
  // GTEST_SKIP in SetUp skips the test body as well.
  void SetUp() override {
    if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are needed";
    ASSERT_TRUE(folder.isValid());
  }

  // Writes the PDF and gives its path.
  QString Written(const std::string& bytes, const char* name = "karta.pdf") {
    // Each name gives a separate file in the test's temporary folder.
    const QString path = folder.filePath(QString::fromLatin1(name));
    otv::WriteFileAtomically(path.toStdString(), bytes);
    return path;
  }

  // -layout keeps the columns, so a row and its numbers share a line of the text; "-" sends the
  // text to standard output.
  static std::string Text(const QString& pdf) {
    return Poppler("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  }
  static std::string Info(const QString& pdf) { return Poppler("pdfinfo", {pdf}); }

  QTemporaryDir folder;
};

// Splits on newlines, so each entry is one printed line.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// A row stands on one line of the text, its numbers after it in order; a row too long for its
// column shows every word, and its numbers.
void ExpectRowShown(const std::vector<std::string>& lines, const std::string& all,
                    const TSheetRow& row) {
  // A pass needs a line with the row's text followed by each number in order: "Sila 3 5" passes
  // for the numbers {"3", "5"}, but "Sila 5 3" does not.
  for (const std::string& line : lines) {
    std::size_t at = line.find(row.text);
    if (at == std::string::npos) continue;
    at += row.text.size();
    bool numbers = true;
    for (const std::string& number : row.numbers) {
      at = line.find(number, at);
      numbers = numbers && at != std::string::npos;
      if (!numbers) break;
      at += number.size();
    }
    if (numbers) return;
  }
  // Failing that, a one-word row fails. The words of a longer row, which may have wrapped, and
  // each number need only appear somewhere in the text.
  if (row.text.find(' ') == std::string::npos) ADD_FAILURE() << "not found: " << row.text;
  std::istringstream words(row.text);
  for (std::string word; words >> word;)
    EXPECT_NE(all.find(word), std::string::npos) << word << " of " << row.text;
  for (const std::string& number : row.numbers)
    EXPECT_NE(all.find(number), std::string::npos) << number << " of " << row.text;
}

TEST_F(PaperTest, TheDesignedSheetShowsEveryValueAsSearchableText) {
  struct TCase {
    const char* fixture;
    std::size_t pages;
  };
  // The number of pages expected for each fixture.
  for (const TCase& fixture : {TCase{"blank", 1}, TCase{"typical", 1}, TCase{"rich", 2}}) {
    SCOPED_TRACE(fixture.fixture);
    TRuledSheet sheet;
    LoadManeuverCatalogue(sheet, OSTROGAR_DATA);
    LoadCharacterFile(sheet, SheetFixture(fixture.fixture));
    const TPrintDocument document{
        kPrintTitle, sheet.Text(TTextField::Eimie), DescribeSheet(sheet), {}, "Karta graficzna"};
    // The description is taken back out of the document's content to know what to look for.
    const TSheetDescription& description = std::get<TSheetDescription>(document.content);

    // The laid-out page count must match the count that pdfinfo reports.
    const TPaperPages pages = LayOutForPaper(document);
    EXPECT_EQ(pages.pages.size(), fixture.pages);

    const QString pdf = Written(PdfDocument(document));
    const std::string info = Info(pdf);
    // pdfinfo pads each label to a fixed column, so the lines are matched exactly, including the
    // end of the line.
    EXPECT_NE(info.find("Title:           " + description.name + "\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Author:          Ostrogar\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Subject:         Karta graficzna\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           " + std::to_string(fixture.pages) + "\n"),
              std::string::npos)
        << info;

    const std::string text = Text(pdf);
    const std::vector<std::string> lines = LinesOf(text);
    EXPECT_NE(text.find(description.name), std::string::npos);
    // Every heading, value, group row and track, with the track's limit, must be found in the
    // text.
    for (const TSheetSection& section : description.sections) {
      EXPECT_NE(text.find(section.heading), std::string::npos) << section.heading;
      for (const TSheetValue& value : section.values)
        ExpectRowShown(lines, text, {value.value, {}, false});
      for (const TSheetGroup& group : section.groups) {
        EXPECT_NE(text.find(group.heading), std::string::npos) << group.heading;
        for (const TSheetRow& row : group.rows)
          ExpectRowShown(lines, text, row);
      }
      for (const TSheetTrack& track : section.tracks)
        ExpectRowShown(lines, text, {track.label, {track.limit}, false});
    }
  }
}

// Turns each run of spaces, tabs and line ends into one space and drops any at the ends: "a \n\t b
// " becomes "a b".
std::string Collapsed(std::string_view text) {
  std::string collapsed;
  for (const char c : text) {
    const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (space && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += space ? ' ' : c;
  }
  if (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
  return collapsed;
}

// The text of the PDF in the order it was written, each page's footer and the continued
// heading at the top of the next page taken out, so that a text cut by a page reads whole.
std::string ReadingText(const std::string& raw, const std::string& name) {
  // Pages end at form feeds. Each body is cut at the last place the name appears, which drops the
  // footer. On every page after the first, everything up to and including "(ciąg dalszy)" is
  // dropped too.
  std::string text;
  std::size_t at = 0;
  for (std::size_t page; (page = raw.find('\f', at)) != std::string::npos; at = page + 1) {
    std::string_view body(raw.data() + at, page - at);
    body = body.substr(0, body.rfind(name));  // the footer: the name, then the page's number
    if (at > 0) {
      const std::size_t continued = body.find("(ciąg dalszy)");
      if (continued != std::string_view::npos)
        body.remove_prefix(continued + std::string_view("(ciąg dalszy)").size());
    }
    text.append(body).append(" ");
  }
  return Collapsed(text);
}

// A character with long lists and notes, long lines among them, every maneuver of the shipped
// catalogue taken and a long destiny: pdftotext gives back every line of it.
TEST_F(PaperTest, TheDesignedSheetOfALongCharacterHasEveryLineInItsPdf) {
  TRuledSheet sheet;
  testing::BuildRichCharacter(sheet);
  LoadManeuverCatalogue(sheet, OSTROGAR_DATA);
  // Marks every maneuver of every list with three true flags.
  for (std::size_t kind = 0; kind < kManeuverListCount; ++kind) {
    const auto list = static_cast<TManeuverListId>(kind);
    sheet.SetManeuverItems(
        list, std::vector<TManeuverItem>(sheet.Maneuvers(list).records.size(), {true, true, true}));
  }
  const std::string words = "zażółć gęślą jaźń, Źródlana przystań i Żmijowa Góra";
  std::string destiny;
  // The destiny is twelve copies of the phrase, joined by spaces.
  for (int i = 0; i < 12; ++i)
    destiny += (i ? " " : "") + words;
  sheet.SetText(TTextField::EPrzeznaczenie, destiny);
  otv::TPackedLines things;
  otv::TPackedLines notes;
  // 150 items and 150 notes. Every tenth note carries the first 300 bytes of the destiny, so that
  // long lines are mixed in.
  for (int i = 1; i <= 150; ++i) {
    things.push_back("Przedmiot " + std::to_string(i));
    notes.push_back("Notatka " + std::to_string(i) +
                    (i % 10 ? ": ślad" : ": " + destiny.substr(0, 300)));
  }
  sheet.SetLines(TLinesField::MWypos, things);
  sheet.SetLines(TLinesField::MInfo, notes);
  const TPrintDocument document{
      kPrintTitle, "Żaneta Ćwik", DescribeSheet(sheet), {}, "Karta graficzna"};

  const QString pdf = Written(PdfDocument(document));
  // -raw gives the text in the order it was written, so a piece cut by a page break joins up again
  // once ReadingText removes the footers.
  const std::string text = ReadingText(
      Poppler("pdftotext", {QStringLiteral("-raw"), pdf, QStringLiteral("-")}), "Żaneta Ćwik");
  const std::vector<std::string_view> content =
      SheetContent(std::get<TSheetDescription>(document.content));
  // More than 400 pieces of content, each of which must be found after its spaces are collapsed.
  EXPECT_GT(content.size(), 400u);
  for (const std::string_view piece : content)
    EXPECT_NE(text.find(Collapsed(piece)), std::string::npos) << piece;
  EXPECT_NE(text.find("Wyposażenie"), std::string::npos);

  // A character without a name gives the PDF a title all the same.
  EXPECT_NE(Info(Written(PdfDocument({kPrintTitle, "", DescribeSheet(TRuledSheet())}), "bez.pdf"))
                .find("Title:           Postać\n"),
            std::string::npos);
}

// The sheet is written in the fonts that go with the programs, every Polish letter in place; a
// missing font or a letter the fonts cannot draw is an error, never an empty page.
TEST_F(PaperTest, TheShippedFontsWriteEveryPolishLetter) {
  // OSTROGAR_FONTS is the folder of fonts that ship with the programs.
  const QString shipped = QStringLiteral(OSTROGAR_FONTS);
  EXPECT_NO_THROW(LoadSheetFontsFrom({shipped}));
  const std::string letters = "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ";
  TRuledSheet sheet;
  testing::BuildRichCharacter(sheet);
  sheet.SetLines(TLinesField::MWypos, {letters});
  // Checks both the designed sheet and the card text rendered as styled lines.
  for (TPrintDocument document :
       {TPrintDocument{kPrintTitle, letters, DescribeSheet(sheet)},
        TPrintDocument{kPrintTitle, letters,
                       StyledSheet(RenderSheet(sheet, TSheetLayout::Card, testing::kStamp))}}) {
    const QString pdf = Written(PdfDocument(document));
    EXPECT_NE(Text(pdf).find(letters), std::string::npos);
    const std::string fonts = Poppler("pdffonts", {pdf});
    EXPECT_NE(fonts.find("LiberationSans"), std::string::npos) << fonts;
  }

  // An empty folder holds no fonts, so loading must throw an error that names Liberation Mono.
  QTemporaryDir empty;
  try {
    LoadSheetFontsFrom({empty.path()});
    ADD_FAILURE() << "a missing font was not noticed";
  } catch (const otv::TUserError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("Brak czcionki karty „Liberation Mono”"));
  }
  try {
    // A letter missing from the fonts must throw an error that quotes the letter and its code
    // point.
    PdfDocument({kPrintTitle, "Smok", StyledSheet({{"Smok 龍", TLineStyle::Plain}})});
    ADD_FAILURE() << "a letter the font lacks was not noticed";
  } catch (const otv::TUserError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("„龍” (U+9F8D) nie da się wydrukować"));
  }
}

// pdftotext -bbox gives every word's box in points from the top left corner of the page.
struct TWordBox {
  std::string word;
  double xMin, yMin, xMax, yMax;
};

// Finds each "<word xMin=" tag, reads its four coordinates with sscanf, and takes the word from
// between '>' and "</word>". The box starts zeroed, so a coordinate that fails to parse stays 0.
std::vector<TWordBox> WordBoxes(const QString& pdf) {
  std::vector<TWordBox> boxes;
  const std::string html =
      Poppler("pdftotext", {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  std::size_t at = 0;
  while ((at = html.find("<word xMin=\"", at)) != std::string::npos) {
    TWordBox box{};
    std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">",
                &box.xMin, &box.yMin, &box.xMax, &box.yMax);
    const std::size_t start = html.find('>', at) + 1;
    box.word = html.substr(start, html.find("</word>", start) - start);
    boxes.push_back(box);
    // Resuming after the tag keeps the next search from finding the same word again.
    at = start;
  }
  return boxes;
}

TEST_F(PaperTest, TheTextLayoutsKeepTheMarginsAndFillTheWidth) {
  TRuledSheet sheet;
  testing::BuildRichCharacter(sheet);
  TSheetLines lines = RenderSheet(sheet, TSheetLayout::Card, testing::kStamp);
  // The notes hold the longest line: 100 characters, ending in a word of its own.
  const std::string longest = std::string(95, 'x') + " Żmij";
  lines.push_back({longest, TLineStyle::Plain});
  const QString pdf = Written(PdfDocument({kPrintTitle, "Borgil", StyledSheet(lines)}));

  const std::vector<TWordBox> boxes = WordBoxes(pdf);
  ASSERT_FALSE(boxes.empty());
  // Every word must lie within the 42.52-point margins, with 0.5 points of slack.
  for (const TWordBox& box : boxes) {
    EXPECT_GE(box.xMin, kMarginPoints - 0.5) << box.word;
    EXPECT_LE(box.xMax, kA4Width - kMarginPoints + 0.5) << box.word;
    EXPECT_GE(box.yMin, kMarginPoints - 0.5) << box.word;
    EXPECT_LE(box.yMax, kA4Height - kMarginPoints + 0.5) << box.word;
  }
  const auto last = std::find_if(boxes.begin(), boxes.end(),
                                 [](const TWordBox& box) { return box.word == "Żmij"; });
  ASSERT_NE(last, boxes.end());
  // The last word must end within 3 points of 595 − 42.52 ≈ 552.48, which shows that the longest
  // line fills the width.
  EXPECT_NEAR(last->xMax, kA4Width - kMarginPoints, 3);

  const std::string text = Text(pdf);
  EXPECT_NE(text.find("Żywotność i stany zdrowia"), std::string::npos);
  // The card with the extra line runs to two pages, and each page's footer counts them.
  EXPECT_NE(text.find("Strona 1 z 2"), std::string::npos);
  EXPECT_NE(text.find("Strona 2 z 2"), std::string::npos);
}

// WithPdfInfo gives no value for any of these: a header alone, a trailer alone, or a
// cross-reference table with no trailer dictionary.
TEST(PdfInfo, FilesOfAnotherMakeAreLeftAlone) {
  for (const std::string_view pdf :
       {std::string_view("%PDF-1.4\n"), std::string_view("startxref\n12\n%%EOF"),
        std::string_view("1 0 obj\n<<\n>>\nxref\n0 2\n0000000000 65535 f \nstartxref\n14\n")})
    EXPECT_FALSE(WithPdfInfo(pdf, {{"Subject", "Borgil"}}).has_value()) << pdf;
}

TEST(PagePicture, ShowsAPageOfTheDesignedSheet) {
  TRuledSheet sheet;
  testing::BuildRichCharacter(sheet);
  const TPrintDocument document{kPrintTitle, "Borgil", DescribeSheet(sheet)};
  // At 72 dots per inch an A4 page is 595 × 842 pixels, one pixel per point.
  const QImage picture = PagePicture(document, 0, 72);
  EXPECT_EQ(picture.width(), 595);
  EXPECT_EQ(picture.height(), 842);
  // Dark text and frames within the margins, white paper outside them.
  int dark = 0;
  // 43 is the 42.52-point margin rounded up, and 552 and 800 are the far edges less the margin;
  // pixels with a lightness below 100 count as dark.
  for (int y = 43; y < 800; ++y)
    for (int x = 43; x < 552; ++x)
      dark += QColor(picture.pixel(x, y)).lightness() < 100 ? 1 : 0;
  EXPECT_GT(dark, 5000);
  // Corners that lie outside the margins must be white.
  EXPECT_EQ(QColor(picture.pixel(10, 10)), QColor(Qt::white));
  EXPECT_EQ(QColor(picture.pixel(585, 830)), QColor(Qt::white));
  // Asking for a second page gives a null image.
  EXPECT_TRUE(PagePicture(document, 1, 72).isNull());
}

// The program itself, without a display: one PDF per character file, named after it.
TEST_F(PaperTest, OtvsheetWritesPdfFilesWithoutADisplay) {
  // Removing the display variables makes the program run with no display available.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  // Returns standard error followed by standard output, and passes the exit code back through
  // status.
  const auto run = [&](const QStringList& arguments, int& status) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(OTVSHEET), arguments);
    process.waitForFinished(60000);
    status = process.exitCode();
    return process.readAllStandardError().toStdString() +
           process.readAllStandardOutput().toStdString();
  };
  const QString typical = QString::fromStdString(SheetFixture("typical").string());
  const QString rich = QString::fromStdString(SheetFixture("rich").string());
  int status = -1;
  // With two character files, --pdf x.pdf writes typical.pdf and rich.pdf, named after the files,
  // into the same folder. A clean run prints nothing and exits with 0.
  EXPECT_EQ(run({QStringLiteral("--pdf"), folder.filePath(QStringLiteral("x.pdf")),
                 QStringLiteral("--layout"), QStringLiteral("graficzna"), typical, rich},
                status),
            "");
  EXPECT_EQ(status, 0);
  EXPECT_NE(Text(folder.filePath(QStringLiteral("typical.pdf"))).find("Mirosław Żbik"),
            std::string::npos);
  EXPECT_NE(Info(folder.filePath(QStringLiteral("rich.pdf"))).find("Pages:           2"),
            std::string::npos);

  // The folder "brak" does not exist, so writing into it fails: the exit code is 1 and the message
  // starts with the program's name and the target path.
  const QString target = folder.filePath(QStringLiteral("brak/karta.pdf"));
  const std::string failed = run({QStringLiteral("--pdf"), target, typical}, status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(failed.starts_with("otvsheet: " + target.toStdString() + ": ")) << failed;
}

}  // namespace
}  // namespace ostrogar

// The session is made after InitGoogleTest and lasts until RUN_ALL_TESTS returns.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const ostrogar::TPaperSession session;
  return RUN_ALL_TESTS();
}
