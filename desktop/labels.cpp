/*
 * Makes a new label; for bold it copies the label's own font and changes only its weight.
 */
#include "desktop/labels.h"

#include <QLabel>

namespace otv {

QLabel* MakeLabel(const QString& text, bool bold) {
  auto* label = new QLabel(text);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

}  // namespace otv
