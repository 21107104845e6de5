#pragma once

#include "generator/app/app_context.h"
#include "generator/app/exports.h"
#include "generator/platform/sheet_box.h"
#include "generator/sheet/sheet_lines.h"

namespace ostrogar {

// The page "Drukowanie": the sheet in its box, the layout choice, and the commands that print,
// append, save and copy the sheet as the box holds it, or change its look in the box.
class TPrintCommands {
 public:
  TPrintCommands(TAppContext& app, TExports& exports) : app_(app), exports_(exports) {}

  // The window hands over the box once it has built the page; until then the commands do
  // nothing.
  void AttachSheetBox(ISheetBox* box) { box_ = box; }

  bool CardLayout() const { return app_.sheet.IsChecked(TCheckField::RBKar); }
  TSheetLayout Layout() const {
    return CardLayout() ? TSheetLayout::Card : TSheetLayout::Description;
  }
  void PrintLayoutClick(bool cardLayout);  // RBKar (true) or RBPod chosen

  // Writes the sheet anew into the box: the page was shown or the layout chosen.
  void TabDrukowanieShow();

  void GDrukujClick();
  void GzapiszClick();
  void GzapszrtfClick();
  void GKopiujAllClick();
  void GKopiujClick();
  void GPOwiekszClick();
  void GZmniejszClick();
  void GCzcionkaNormalClick();
  void GBoldClick();

 private:
  void Render();
  void ResizeAll(int delta);

  TAppContext& app_;
  TExports& exports_;
  ISheetBox* box_ = nullptr;
};

}  // namespace ostrogar
