#pragma once

#include <QTextEdit>

#include "generator/platform/sheet_box.h"

namespace ostrogar {

// `MPod`: the read-only rich-text box of the print page. Fixed pitch, no wrapping, a vertical
// scroll bar always; the text can be selected with the mouse and the keyboard.
class TSheetBox final : public QTextEdit, public ISheetBox {
  Q_OBJECT

 public:
  explicit TSheetBox(QWidget* parent = nullptr);

  void Show(const TStyledText& text) override;
  void ShowPages(const TPrintDocument& document) override;
  TStyledText Content() const override;
  TStyledText Selection() const override;
  bool HasSelection() const override;
  void SelectAll() override;
  int SelectionPointSize() const override;
  void SetSelectionPointSize(int points) override;
  bool SelectionBold() const override;
  void SetSelectionBold(bool bold) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool fontSet_ = false;
};

}  // namespace ostrogar
