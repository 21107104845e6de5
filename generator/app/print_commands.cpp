#include "generator/app/print_commands.h"

#include <algorithm>

#include "generator/app/proposed_file_name.h"
#include "generator/sheet/html_writer.h"
#include "generator/sheet/rtf_writer.h"
#include "generator/sheet/sheet_renderer.h"

namespace ostrogar {
namespace {

constexpr char kAppended[] = "Zapis został dodany do pliku.";
constexpr int kSmallestPointSize = 1;
constexpr int kLargestPointSize = 144;

TClipboardContent ClipboardContent(const TStyledText& text) {
  return {PlainText(text), HtmlDocument(text), RtfDocument(text)};
}

}  // namespace

void TPrintCommands::PrintLayoutClick(bool cardLayout) {
  app_.sheet.SetChecked(TCheckField::RBKar, cardLayout);
  Render();
}

void TPrintCommands::TabDrukowanieShow() {
  Render();
}

void TPrintCommands::Render() {
  if (!box_) return;
  const IClock& clock = app_.services.clock;
  const TSheetStamp stamp{clock.SheetDate(), clock.SheetTime()};
  box_->Show(StyledSheet(RenderSheet(app_.sheet, Layout(), stamp)));
}

// Printed to a file, the sheet goes by the character's name and race, beside the last export.
void TPrintCommands::GDrukujClick() {
  if (!box_) return;
  const std::string file = ProposedFileName(app_.sheet.Text(TTextField::Eimie),
                                            app_.sheet.Text(TTextField::ERasa), ".pdf");
  app_.services.printer.Print(
      TPrintDocument{kPrintTitle, {}, box_->Content(), exports_.LastFolder() / file});
}

// The collected-characters file only ever grows: an append that fails is cut back, so the file
// never ends in half a sheet, and only a complete append is confirmed.
void TPrintCommands::GzapiszClick() {
  if (box_ && exports_.Run(TExport::SheetText, box_->Content())) {
    app_.services.messages.ShowInformation(kAppended);
  }
}

void TPrintCommands::GzapszrtfClick() {
  if (box_) exports_.Run(TExport::SheetRtf, box_->Content());
}

void TPrintCommands::GKopiujAllClick() {
  if (!box_) return;
  box_->SelectAll();
  app_.services.clipboard.Put(ClipboardContent(box_->Content()));
}

void TPrintCommands::GKopiujClick() {
  if (box_ && box_->HasSelection())
    app_.services.clipboard.Put(ClipboardContent(box_->Selection()));
}

// The whole text takes the size of its start, one point more or less: the title loses its
// extra points.
void TPrintCommands::ResizeAll(int delta) {
  if (!box_) return;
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
  if (!box_) return;
  box_->SelectAll();
  box_->SetSelectionPointSize(kNormalPointSize);
  Render();
}

void TPrintCommands::GBoldClick() {
  if (box_ && box_->HasSelection()) box_->SetSelectionBold(!box_->SelectionBold());
}

}  // namespace ostrogar
