#include "generator/app/print_commands.h"

#include <algorithm>

#include "common/atomic_file.h"
#include "generator/app/proposed_file_name.h"
#include "generator/sheet/html_writer.h"
#include "generator/sheet/rtf_writer.h"
#include "generator/sheet/sheet_renderer.h"
#include "generator/sheet/text_export.h"

namespace ostrogar {
namespace {

constexpr char kPrintJobTitle[] = "O:TV KL";
constexpr char kAppended[] = "Zapis został dodany do pliku.";
constexpr int kSmallestPointSize = 1;
constexpr int kLargestPointSize = 144;

TClipboardContent ClipboardContent(const TStyledText& text) {
  return {PlainText(text), HtmlDocument(text), RtfDocument(text)};
}

}  // namespace

void TPrintCommands::PrintLayoutClick(bool cardLayout) {
  app_.boundary.Run([&] {
    app_.sheet.SetChecked(TCheckField::RBKar, cardLayout);
    Render();
  });
}

void TPrintCommands::TabDrukowanieShow() {
  app_.boundary.Run([&] { Render(); });
}

void TPrintCommands::Render() {
  if (!box_) return;
  const IClock& clock = app_.services.clock;
  const TSheetStamp stamp{clock.SheetDate(), clock.SheetTime()};
  box_->Show(StyledSheet(RenderSheet(app_.sheet, Layout(), stamp)));
}

void TPrintCommands::GDrukujClick() {
  app_.boundary.Run([&] {
    if (box_) app_.services.printer.Print(box_->Content(), kPrintJobTitle);
  });
}

// The collected-characters file only ever grows: an append that fails is cut back, so the file
// never ends in half a sheet, and only a complete append is confirmed.
void TPrintCommands::GzapiszClick() {
  app_.boundary.Run([&] {
    if (!box_) return;
    const TStyledText content = box_->Content();
    TFileDialogRequest request;
    request.filterDescription = "Pliki textowe (*.txt)";
    request.filterPattern = "*.TXT";
    request.defaultExtension = "txt";
    request.proposedName = ProposedFileName(app_.sheet.Text(TTextField::Eimie),
                                            app_.sheet.Text(TTextField::ERasa), ".txt");
    request.folder = folders_.zaptxt;
    const auto path = app_.services.files.ChooseFileToSave(request);
    if (!path) return;
    folders_.zaptxt = path->parent_path().string();
    otv::AppendToFile(*path, SheetTextBytes(PlainSheet(content)));
    app_.services.messages.ShowInformation(kAppended);
  });
}

void TPrintCommands::GzapszrtfClick() {
  app_.boundary.Run([&] {
    if (!box_) return;
    const TStyledText content = box_->Content();
    TFileDialogRequest request;
    request.filterDescription = "Tekst formatowany (*.rtf)";
    request.filterPattern = "*.rtf";
    request.defaultExtension = "rtf";
    request.proposedName = ProposedFileName(app_.sheet.Text(TTextField::Eimie),
                                            app_.sheet.Text(TTextField::ERasa), ".rtf");
    request.folder = folders_.zaprtf;
    request.askBeforeOverwrite = true;
    const auto path = app_.services.files.ChooseFileToSave(request);
    if (!path) return;
    folders_.zaprtf = path->parent_path().string();
    otv::WriteFileAtomically(*path, RtfDocument(content));
  });
}

void TPrintCommands::GKopiujAllClick() {
  app_.boundary.Run([&] {
    if (!box_) return;
    box_->SelectAll();
    app_.services.clipboard.Put(ClipboardContent(box_->Content()));
  });
}

void TPrintCommands::GKopiujClick() {
  app_.boundary.Run([&] {
    if (box_ && box_->HasSelection())
      app_.services.clipboard.Put(ClipboardContent(box_->Selection()));
  });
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
  app_.boundary.Run([&] { ResizeAll(+1); });
}

void TPrintCommands::GZmniejszClick() {
  app_.boundary.Run([&] { ResizeAll(-1); });
}

void TPrintCommands::GCzcionkaNormalClick() {
  app_.boundary.Run([&] {
    if (!box_) return;
    box_->SelectAll();
    box_->SetSelectionPointSize(kNormalPointSize);
    Render();
  });
}

void TPrintCommands::GBoldClick() {
  app_.boundary.Run([&] {
    if (box_ && box_->HasSelection()) box_->SetSelectionBold(!box_->SelectionBold());
  });
}

}  // namespace ostrogar
