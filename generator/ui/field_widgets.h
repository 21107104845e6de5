#pragma once

#include <QString>

#include "generator/model/character_sheet.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;

// Controls that show a field of the sheet: each is named after its field, registered with the
// view and wired to the operation of the core that its event stands for.
namespace ostrogar {

struct TPageContext;
class TMemoEdit;
class TTraitRow;

inline const QString kTraitHint = QStringLiteral("Edycja poziomu umiejętności i cech");

// The value box and spin button of a rated value; `owner` keeps the row alive.
TTraitRow* MakeTraitRow(const TPageContext& context, TTraitId trait, QWidget* owner,
                        int digits = 1);

// The value box with its spin button right against it, as one item of a layout.
QHBoxLayout* ValueWithSpinner(TTraitRow* row);

// A one-line text the user edits; every edit goes to the core.
QLineEdit* MakeTextEdit(const TPageContext& context, TTextField field);

// A read-only box for a number the core computes.
QLineEdit* MakeFieldBox(const TPageContext& context, TTextField field, int characters);

// A label whose text is a field of the sheet.
QLabel* MakeFieldLabel(const TPageContext& context, TTextField field);

// A multi-line text; every edit goes to the core as the list of its lines.
TMemoEdit* MakeMemo(const TPageContext& context, TLinesField field);

}  // namespace ostrogar
