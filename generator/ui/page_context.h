#pragma once

#include "generator/app/generator.h"
#include "generator/ui/sheet_view.h"

namespace ostrogar {

// What the builders of the pages need: the core whose operations the widget events call, and
// the view in which they register the widgets that show the sheet.
struct TPageContext {
  TGenerator& generator;
  TSheetView& view;

  // A widget event runs in the core; then the widget shows the model again, so a change the
  // core did not take snaps back.
  template <typename Field>
  void Handle(Field field, const TWindowEvent& event) const {
    generator.Run(event);
    view.Show(field);
  }
};

}  // namespace ostrogar
