/*
 * Converts between the sheet's styled text, lines of runs that each carry text, a bold flag and a
 * point size, and a QTextDocument. Writing clears the document and, inside one edit block, inserts
 * one block per line and one formatted insertion per run. Reading walks the blocks and fragments
 * of a character range, clips them to it and merges neighbouring pieces of the same boldness and
 * size back into one run.
 */
#include "generator/ui/styled_document.h"

#include <QFontDatabase>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

QTextCharFormat RunFormat(bool bold, int pointSize) {
  QTextCharFormat format;
  format.setFont(SheetFont(pointSize));
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  return format;
}

int PointSizeOf(const QTextCharFormat& format, const QTextDocument& document) {
  const double size = format.fontPointSize();
  // A format without its own size reports zero or less, so the document's default size stands in;
  // sizes round to the nearest point, 10.5 giving 11.
  return static_cast<int>(std::lround(size > 0 ? size : document.defaultFont().pointSizeF()));
}

void AppendRun(TStyledLine& line, const QString& text, const QTextCharFormat& format,
               const QTextDocument& document) {
  if (text.isEmpty()) return;
  // Any weight from Bold up counts as bold, so lighter weights such as DemiBold read back as
  // plain.
  const bool bold = format.fontWeight() >= QFont::Bold;
  const int size = PointSizeOf(format, document);
  // Qt can split text of one format into several fragments; appending to a last run of the same
  // style keeps one run per change of style.
  if (!line.empty() && line.back().bold == bold && line.back().pointSize == size)
    line.back().text += ToUtf8(text);
  else
    line.push_back({ToUtf8(text), bold, size});
}

// The runs of the part [from, to) of the document.
TStyledText StyledRange(const QTextDocument& document, int from, int to) {
  TStyledText text;
  // Every block from the one holding from up to one starting at to becomes a line, so a range
  // ending exactly at a block's start yields a trailing empty line.
  for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to;
       block = block.next()) {
    TStyledLine& line = text.emplace_back();
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment piece = fragment.fragment();
      const int start = std::max(piece.position(), from);
      const int end = std::min(piece.position() + piece.length(), to);
      // Fragments are clipped to the half-open range; one wholly outside it gives start at or past
      // end and is skipped.
      if (start >= end) continue;
      AppendRun(line, piece.text().mid(start - piece.position(), end - start), piece.charFormat(),
                document);
    }
  }
  return text;
}

}  // namespace

QFont SheetFont(int pointSize) {
  // The family is chosen once, on the first call, and kept for the rest of the process.
  static const QString family = QFontDatabase::hasFamily(QStringLiteral("Courier New"))
                                    ? QStringLiteral("Courier New")
                                    : QStringLiteral("Liberation Mono");
  QFont font(family, pointSize);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

void WriteStyledText(QTextDocument& document, const TStyledText& text) {
  document.clear();
  document.setDefaultFont(SheetFont());
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  bool first = true;
  for (const TStyledLine& line : text) {
    // Each block's own character format takes the size of the line's first run, or the normal size
    // for an empty line, so an empty line still carries a size.
    const QTextCharFormat lineFormat =
        RunFormat(false, line.empty() ? kNormalPointSize : line.front().pointSize);
    // A cleared document already holds one block, so only the lines after the first open a new
    // one.
    if (!std::exchange(first, false)) cursor.insertBlock(QTextBlockFormat(), lineFormat);
    cursor.setBlockCharFormat(lineFormat);
    for (const TStyledRun& run : line)
      cursor.insertText(FromUtf8(run.text), RunFormat(run.bold, run.pointSize));
  }
  cursor.endEditBlock();
}

TStyledText StyledTextOf(const QTextDocument& document) {
  // characterCount counts the final paragraph separator; ending one short leaves it out of the
  // last line.
  return StyledRange(document, 0, document.characterCount() - 1);
}

TStyledText StyledTextOf(const QTextCursor& selection) {
  if (!selection.hasSelection() || !selection.document()) return {};
  return StyledRange(*selection.document(), selection.selectionStart(), selection.selectionEnd());
}

}  // namespace ostrogar
