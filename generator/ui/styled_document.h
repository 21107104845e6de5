#pragma once

#include <QFont>

#include "generator/sheet/styled_runs.h"

class QTextCursor;
class QTextDocument;

// The sheet's formatted text in a Qt text document, and back: one block per line, one fragment
// per run.
namespace ostrogar {

// The fixed-pitch font of the sheet: "Courier New" where it is installed, else a font of the
// same widths that has the Polish letters.
QFont SheetFont(int pointSize = kNormalPointSize);

// Replaces the document's content.
void WriteStyledText(QTextDocument& document, const TStyledText& text);

TStyledText StyledTextOf(const QTextDocument& document);

// The selected part of a document; empty without a selection.
TStyledText StyledTextOf(const QTextCursor& selection);

}  // namespace ostrogar
