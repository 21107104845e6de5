/*
 * Tests and filters text against code page 1250 using the checks from common/cp1250.h.
 * TCp1250Validator refuses a whole input outright and uses FitsCodePage when it is given no
 * predicate.
 */
#include "desktop/cp1250_validator.h"

#include "common/cp1250.h"

namespace otv {
namespace {

bool FitsCodePage(char32_t codePoint) {
  return FitsCp1250(codePoint);
}

}  // namespace

bool FitsCp1250(const QString& text) {
  return FitsCp1250(std::string_view(text.toStdString()));
}

QString KeepCp1250(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  for (const char32_t codePoint : text.toUcs4()) {
    if (FitsCp1250(codePoint)) kept.append(QString::fromUcs4(&codePoint, 1));
  }
  return kept;
}

TCp1250Validator::TCp1250Validator(QObject* parent, TAllowed allowed)
    : QValidator(parent), allowed_(allowed ? allowed : &FitsCodePage) {}

// Never returns Intermediate and ignores the cursor, so a paste containing one unfit character is
// refused entirely.
QValidator::State TCp1250Validator::validate(QString& input, int&) const {
  for (const char32_t codePoint : input.toUcs4()) {
    if (!allowed_(codePoint)) return Invalid;
  }
  return Acceptable;
}

}  // namespace otv
