#pragma once

#include "generator/app/app_context.h"
#include "generator/app/commands.h"
#include "generator/app/exports.h"
#include "generator/exports/sheet_document.h"
#include "generator/platform/print_document.h"
#include "generator/platform/sheet_box.h"
#include "generator/sheet/sheet_lines.h"

namespace ostrogar {

// The page "Drukowanie": the sheet in its box, the layout choice, and the commands that print,
// preview, export, append, save and copy the sheet as the box holds it, or change its look in
// the box.
class TPrintCommands {
 public:
  TPrintCommands(TAppContext& app, TExports& exports) : app_(app), exports_(exports) {}

  // The window hands over the box once it has built the page; until then the commands do
  // nothing.
  void AttachSheetBox(ISheetBox* box) { box_ = box; }

  TPrintLayout Layout() const;
  void PrintLayoutClick(TPrintLayout layout);
  // The tools of the box (copy, size, bold) act on a text layout only.
  bool ShowsText() const { return Layout() != TPrintLayout::Designed; }
  // Whether the command can be used in the chosen layout: a tool of the box is off while the
  // box shows the designed sheet, and says why.
  TCommandState State(TCommand command) const;

  // Writes the sheet anew into the box: the page was shown or the layout chosen.
  void TabDrukowanieShow();

  void GDrukujClick();
  void GPodgladClick();  // "Podgląd wydruku"
  // Asks for a file and writes the export of the sheet in the chosen layout into it: the rich
  // text and PDF commands.
  void Export(TExport id);
  void GzapiszClick();
  void GKopiujAllClick();
  void GKopiujClick();
  void GPOwiekszClick();
  void GZmniejszClick();
  void GCzcionkaNormalClick();
  void GBoldClick();

 private:
  void Render();
  void ResizeAll(int delta);
  // The sheet as text: the box's formatting for a text layout, else the card layout.
  TStyledText SheetText() const;
  // The text layout's sheet with the box's formatting; a sheet too long for the box, rendered
  // afresh and whole.
  TStyledText BoxText() const;
  TSheetStamp Stamp() const;
  // What goes on paper in the chosen layout.
  TPrintDocument Document() const;

  TAppContext& app_;
  TExports& exports_;
  ISheetBox* box_ = nullptr;
  bool boxCut_ = false;  // the box shows the start of a sheet too long for it
};

}  // namespace ostrogar
