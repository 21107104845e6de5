/*
 * Whole strings are checked on their UTF-8 bytes and filtered one code point at a time. The
 * validator answers Invalid, never Intermediate, so Qt refuses any edit that adds an unfit
 * character.
 */
#include "generator/ui/cp1250_validator.h"

#include "common/cp1250.h"

namespace ostrogar {

bool FitsCp1250(const QString& text) {
  return otv::FitsCp1250(text.toStdString());
}

QString KeepCp1250(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  for (const char32_t codePoint : text.toUcs4()) {
    if (otv::FitsCp1250(codePoint)) kept.append(QString::fromUcs4(&codePoint, 1));
  }
  return kept;
}

QValidator::State TCp1250Validator::validate(QString& input, int&) const {
  return FitsCp1250(input) ? Acceptable : Invalid;
}

}  // namespace ostrogar
