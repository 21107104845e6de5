#include "generator/ui/sheet_box.h"

#include <QTextCursor>
#include <utility>

#include "generator/sheet/styled_runs.h"
#include "generator/ui/styled_document.h"

namespace ostrogar {

TSheetBox::TSheetBox(QWidget* parent) : QTextEdit(parent) {
  setObjectName(QStringLiteral("MPod"));
  setAccessibleName(QStringLiteral("Karta postaci do wydruku"));
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setAcceptRichText(true);
  setLineWrapMode(QTextEdit::NoWrap);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// Finding and loading the sheet's font waits until the box is first shown, as most starts never
// open its page. The text written into it carries that font already.
void TSheetBox::showEvent(QShowEvent* event) {
  if (!std::exchange(fontSet_, true)) setFont(SheetFont());
  QTextEdit::showEvent(event);
}

void TSheetBox::Show(const TStyledText& text) {
  WriteStyledText(*document(), text);
  moveCursor(QTextCursor::Start);
}

TStyledText TSheetBox::Content() const {
  return StyledTextOf(*document());
}

TStyledText TSheetBox::Selection() const {
  return StyledTextOf(textCursor());
}

bool TSheetBox::HasSelection() const {
  return textCursor().hasSelection();
}

void TSheetBox::SelectAll() {
  selectAll();
}

int TSheetBox::SelectionPointSize() const {
  const TStyledText selection = Selection();
  for (const TStyledLine& line : selection)
    for (const TStyledRun& run : line)
      return run.pointSize;
  return kNormalPointSize;
}

void TSheetBox::SetSelectionPointSize(int points) {
  QTextCharFormat format;
  format.setFontPointSize(points);
  textCursor().mergeCharFormat(format);
}

bool TSheetBox::SelectionBold() const {
  return AllBold(Selection());
}

void TSheetBox::SetSelectionBold(bool bold) {
  QTextCharFormat format;
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  textCursor().mergeCharFormat(format);
}

}  // namespace ostrogar
