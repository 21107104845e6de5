/*
 * Each factory makes a control, names it after its field and binds it to the page context's view,
 * which fills it. Each edit goes through context.Handle with the field and its new content, and
 * leaving the control runs TEditingLeft in the generator. The lambdas hold the context by
 * reference, so it must outlive every control made here.
 */
#include "generator/ui/field_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "desktop/cp1250_validator.h"
#include "generator/ui/field_names.h"
#include "generator/ui/memo_edit.h"
#include "generator/ui/page_context.h"
#include "generator/ui/spin_button.h"
#include "generator/ui/trait_row.h"
#include "generator/ui/value_box.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

// The whole text at once: a memo of many lines is no string per line.
otv::TPackedLines LinesOf(const QString& text) {
  return otv::TPackedLines::FromText(ToUtf8(text));
}

}  // namespace

TTraitRow* MakeTraitRow(const TPageContext& context, TTraitId trait, QWidget* owner, int digits) {
  auto* row = new TTraitRow(context, trait, digits, owner);
  context.view.Bind(trait, row);
  return row;
}

QHBoxLayout* ValueWithSpinner(TTraitRow* row) {
  // The spinner takes the value box's preferred height so the two line up as one control. Zero
  // spacing and a trailing stretch keep them pressed together at the left.
  row->Spinner()->setFixedHeight(row->ValueBox()->sizeHint().height());
  auto* pair = new QHBoxLayout;
  pair->setSpacing(0);
  pair->addWidget(row->ValueBox());
  pair->addWidget(row->Spinner());
  pair->addStretch();
  return pair;
}

QLineEdit* MakeTextEdit(const TPageContext& context, TTextField field) {
  auto* edit = new QLineEdit;
  edit->setObjectName(ObjectName(field));
  edit->setValidator(new otv::TCp1250Validator(edit));
  // textEdited fires only on the user's edits, not on setText, so filling the box from the sheet
  // does not echo back to the core.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [&context, field](const QString& text) {
    context.Handle(field, TEditText{field, ToUtf8(text)});
  });
  QObject::connect(edit, &QLineEdit::editingFinished, edit,
                   [&context] { context.generator.Run(TEditingLeft{}); });
  context.view.Bind(field, edit);
  return edit;
}

QLineEdit* MakeFieldBox(const TPageContext& context, TTextField field, int characters) {
  auto* box = new TNumberBox(ObjectName(field), characters);
  context.view.Bind(field, box);
  return box;
}

QLabel* MakeFieldLabel(const TPageContext& context, TTextField field) {
  auto* label = new QLabel;
  label->setObjectName(ObjectName(field));
  context.view.Bind(field, label);
  return label;
}

TMemoEdit* MakeMemo(const TPageContext& context, TLinesField field) {
  auto* memo = new TMemoEdit;
  memo->setObjectName(ObjectName(field));
  QObject::connect(memo, &TMemoEdit::textChanged, memo, [&context, field, memo] {
    // The memo's stored lines are rebuilt from its whole plain text before they are sent, so
    // Lines() matches what is on screen at every change.
    memo->SetLines(LinesOf(memo->toPlainText()));
    context.Handle(field, TEditLines{field, memo->Lines()});
  });
  QObject::connect(memo, &TMemoEdit::focusLeft, memo,
                   [&context] { context.generator.Run(TEditingLeft{}); });
  context.view.Bind(field, memo);
  return memo;
}

}  // namespace ostrogar
