/*
 * QLabel is only declared here, so a caller using its members includes it itself.
 */
#pragma once

#include <QString>

class QLabel;

namespace otv {

QLabel* MakeLabel(const QString& text, bool bold = false);

}  // namespace otv
