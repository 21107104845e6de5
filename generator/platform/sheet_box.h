#pragma once

#include "generator/platform/print_document.h"
#include "generator/platform/styled_text.h"

namespace ostrogar {

// The read-only rich-text box of the print page. It holds the sheet with the formatting the
// user gave it since it was last written; printing, copying and the RTF file take its runs as
// they are at that moment.
class ISheetBox {
 public:
  virtual ~ISheetBox() = default;
  // Replaces the whole content; nothing stays selected.
  virtual void Show(const TStyledText& text) = 0;
  // Shows pictures of the document's pages in place of a text.
  virtual void ShowPages(const TPrintDocument& document) = 0;
  virtual TStyledText Content() const = 0;
  virtual TStyledText Selection() const = 0;  // empty when nothing is selected
  virtual bool HasSelection() const = 0;
  virtual void SelectAll() = 0;
  // The size at the start of the selection.
  virtual int SelectionPointSize() const = 0;
  virtual void SetSelectionPointSize(int points) = 0;
  // Whether the whole selection is bold.
  virtual bool SelectionBold() const = 0;
  virtual void SetSelectionBold(bool bold) = 0;
};

}  // namespace ostrogar
