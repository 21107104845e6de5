#include "generator/ui/sheet_box.h"

#include <QImage>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "generator/paper/paper_output.h"
#include "generator/sheet/styled_runs.h"
#include "generator/ui/styled_document.h"

namespace ostrogar {
namespace {

constexpr double kA4WidthInches = 210 / 25.4;
// The box shows at most this many pages as pictures (each takes megabytes); printing, the
// preview and the PDF take every page.
constexpr std::size_t kMostShownPages = 20;
constexpr char kPagesCut[] =
    "\u2026 (Dalsze strony karty nie są tu pokazane; wydruk, podgląd i PDF zawierają całą kartę.)";

}  // namespace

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

// Each page as a picture as wide as the box, one under the other.
void TSheetBox::ShowPages(const TPrintDocument& document) {
  QTextDocument& pages = *this->document();
  pages.clear();
  QTextCursor cursor(&pages);
  const double ratio = devicePixelRatioF();
  const int width =
      std::max(viewport()->width() - 2 * static_cast<int>(pages.documentMargin()), 200);
  const double dotsPerInch = width / kA4WidthInches * ratio;
  const TPaperPages laidOut = LayOutForPaper(document);
  const std::size_t shown = std::min(laidOut.pages.size(), kMostShownPages);
  for (std::size_t page = 0; page < shown; ++page) {
    QImage picture = PagePicture(laidOut, page, dotsPerInch);
    picture.setDevicePixelRatio(ratio);
    const QUrl name(QStringLiteral("strona%1").arg(page + 1));
    pages.addResource(QTextDocument::ImageResource, name, picture);
    if (page > 0) cursor.insertBlock();
    cursor.insertImage(name.toString());
  }
  if (shown < laidOut.pages.size()) {
    cursor.insertBlock();
    cursor.insertText(QString::fromUtf8(kPagesCut));
  }
  moveCursor(QTextCursor::Start);
  verticalScrollBar()->setValue(0);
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
