/*
 * Filters each way text can enter the box, whether typed, composed by an input method, or pasted
 * and dropped, so that only code page 1250 characters arrive; it also reports losing focus.
 */
#include "generator/ui/memo_edit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include "desktop/cp1250_validator.h"

namespace ostrogar {

TMemoEdit::TMemoEdit(QWidget* parent) : QPlainTextEdit(parent) {
  // Tab moves focus to the next control instead of inserting a tab character.
  setTabChangesFocus(true);
}

void TMemoEdit::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  // Emitted after the base handling, so listeners see the box already out of focus.
  emit focusLeft();
}

void TMemoEdit::keyPressEvent(QKeyEvent* event) {
  // A key whose text does not fit is accepted and dropped, so it neither types nor reaches a
  // parent. Keys with no text, such as arrows and shortcuts, pass on.
  if (!event->text().isEmpty() && !otv::FitsCp1250(event->text())) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TMemoEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (otv::FitsCp1250(event->commitString())) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  // Rebuilt with the same preedit and attributes, committing only the fitting characters over the
  // same replacement range.
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(otv::KeepCp1250(event->commitString()), event->replacementStart(),
                           event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&filtered);
}

void TMemoEdit::insertFromMimeData(const QMimeData* source) {
  // Only the plain text is taken; formatting and any data without text are dropped.
  if (!source->hasText()) return;
  insertPlainText(otv::KeepCp1250(source->text()));
}

}  // namespace ostrogar
