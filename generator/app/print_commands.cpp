#include "generator/app/print_commands.h"

#include <algorithm>
#include <array>

#include "common/text_lines.h"
#include "generator/exports/file_names.h"
#include "generator/sheet/html_writer.h"
#include "generator/sheet/rtf_writer.h"
#include "generator/sheet/sheet_renderer.h"
#include "generator/sheet/sheet_stamp.h"

namespace ostrogar {
namespace {

constexpr char kAppended[] = "Zapis został dodany do pliku.";
constexpr int kSmallestPointSize = 1;
constexpr int kLargestPointSize = 144;

// The box shows at most this many lines of a sheet: a text box of millions of lines (a memo a
// file brought in) takes gigabytes and minutes to fill. Printing and the exports take the
// whole sheet.
constexpr std::size_t kMostShownSheetLines = 50'000;
constexpr std::size_t kLongestShownSheetLine = 10'000;  // bytes
constexpr char kSheetCut[] =
    "\u2026 (Dalsze wiersze karty nie są tu pokazane; wydruk i eksport zawierają całą kartę.)";

TClipboardContent ClipboardContent(const TStyledText& text) {
  return {PlainText(text), HtmlDocument(text), RtfDocument(text)};
}

// What the box shows of a sheet, made as the sheet is rendered: a sheet too long for the box
// (a name of millions of characters) is never held whole beside the character.
class TBoxStart {
 public:
  void Take(const TSheetLine& line) {
    std::string_view rest = line.text;
    for (;;) {
      const std::size_t end = rest.find('\n');
      TakeOne({rest.substr(0, end), line.style});
      if (end == std::string_view::npos) return;
      rest.remove_prefix(end + 1);
    }
  }
  bool Cut() const { return cut_; }
  TStyledText Text() {
    if (cut_) lines_.push_back({kSheetCut, TLineStyle::Plain});
    return StyledSheet(lines_);
  }

 private:
  void TakeOne(const TSheetLine& line) {
    if (lines_.size() == kMostShownSheetLines) {
      cut_ = true;
    } else if (line.text.size() <= kLongestShownSheetLine) {
      lines_.push_back(line);
    } else {
      cut_ = true;
      lines_.push_back(
          {std::string(otv::Utf8Start(line.text, kLongestShownSheetLine)) + "\u2026", line.style});
    }
  }

  TSheetLines lines_;
  bool cut_ = false;
};

}  // namespace

TPrintLayout TPrintCommands::Layout() const {
  if (app_.sheet.IsChecked(TCheckField::RBGraf)) return TPrintLayout::Designed;
  return app_.sheet.IsChecked(TCheckField::RBKar) ? TPrintLayout::Card : TPrintLayout::Description;
}

// The tools that act on the text of the box.
constexpr std::array kTextTools = {TCommand::GKopiujAllClick,      TCommand::GKopiujClick,
                                   TCommand::GPOwiekszClick,       TCommand::GZmniejszClick,
                                   TCommand::GCzcionkaNormalClick, TCommand::GBoldClick};
constexpr char kTextToolsOff[] = "Dostępne tylko przy tekstowym stylu wydruku";

TCommandState TPrintCommands::State(TCommand command) const {
  if (!ShowsText() && std::ranges::find(kTextTools, command) != kTextTools.end())
    return {false, kTextToolsOff};
  return {};
}

// The one chosen is ticked last, so the window shows it whichever was ticked before.
void TPrintCommands::PrintLayoutClick(TPrintLayout layout) {
  app_.sheet.SetChecked(TCheckField::RBKar, false);
  app_.sheet.SetChecked(TCheckField::RBGraf, false);
  if (layout == TPrintLayout::Card) app_.sheet.SetChecked(TCheckField::RBKar, true);
  if (layout == TPrintLayout::Designed) app_.sheet.SetChecked(TCheckField::RBGraf, true);
  Render();
}

void TPrintCommands::TabDrukowanieShow() {
  Render();
}

void TPrintCommands::Render() {
  if (!box_) return;
  if (!ShowsText()) {
    boxCut_ = false;
    box_->ShowPages(Document());
    return;
  }
  TBoxStart start;
  RenderSheet(app_.sheet, TextLayoutOf(Layout()), Stamp(),
              [&start](const TSheetLine& line) { start.Take(line); });
  boxCut_ = start.Cut();
  box_->Show(start.Text());
}

TSheetStamp TPrintCommands::Stamp() const {
  const IClock& clock = app_.services.clock;
  return {clock.SheetDate(), clock.SheetTime()};
}

TStyledText TPrintCommands::BoxText() const {
  if (!boxCut_) return box_->Content();
  return StyledSheet(RenderSheet(app_.sheet, TextLayoutOf(Layout()), Stamp()));
}

TStyledText TPrintCommands::SheetText() const {
  if (ShowsText()) return BoxText();
  return StyledSheet(RenderSheet(app_.sheet, TextLayoutOf(TPrintLayout::Designed), Stamp()));
}

// Printed to a file, the sheet goes by the character's name and race, beside the last export.
TPrintDocument TPrintCommands::Document() const {
  TPrintDocument document =
      ShowsText() ? SheetDocument(app_.sheet, Layout(), Stamp(), BoxText())
                  : SheetDocument(app_.sheet, Layout(), Stamp());
  document.proposedFile =
      exports_.LastFolder() /
      ProposedFileName(document.characterName, app_.sheet.Text(TTextField::ERasa), ".pdf");
  return document;
}

void TPrintCommands::Export(TExport id) {
  if (!box_) return;
  exports_.Run(id, {SheetText(), Document()});
}

void TPrintCommands::GDrukujClick() {
  if (box_) app_.services.printer.Print(Document());
}

// The preview's PDF button saves the pages it shows as the PDF command does.
void TPrintCommands::GPodgladClick() {
  if (box_ && app_.services.printer.Preview(Document()) == TPreviewEnd::PdfAsked)
    Export(TExport::Pdf);
}

// The collected-characters file only ever grows: an append that fails is cut back, so the file
// never ends in half a sheet, and only a complete append is confirmed.
void TPrintCommands::GzapiszClick() {
  if (box_ && exports_.Run(TExport::SheetText, {SheetText(), {}})) {
    app_.services.messages.ShowInformation(kAppended);
  }
}

void TPrintCommands::GKopiujAllClick() {
  if (!box_ || !ShowsText()) return;
  box_->SelectAll();
  app_.services.clipboard.Put(ClipboardContent(BoxText()));
}

void TPrintCommands::GKopiujClick() {
  if (box_ && ShowsText() && box_->HasSelection())
    app_.services.clipboard.Put(ClipboardContent(box_->Selection()));
}

// The whole text takes the size of its start, one point more or less: the title loses its
// extra points.
void TPrintCommands::ResizeAll(int delta) {
  if (!box_ || !ShowsText()) return;
  box_->SelectAll();
  const int size = box_->SelectionPointSize() + delta;
  box_->SetSelectionPointSize(std::clamp(size, kSmallestPointSize, kLargestPointSize));
}

void TPrintCommands::GPOwiekszClick() {
  ResizeAll(+1);
}

void TPrintCommands::GZmniejszClick() {
  ResizeAll(-1);
}

void TPrintCommands::GCzcionkaNormalClick() {
  if (!box_ || !ShowsText()) return;
  box_->SelectAll();
  box_->SetSelectionPointSize(kNormalPointSize);
  Render();
}

void TPrintCommands::GBoldClick() {
  if (box_ && ShowsText() && box_->HasSelection()) box_->SetSelectionBold(!box_->SelectionBold());
}

}  // namespace ostrogar
