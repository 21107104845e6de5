#pragma once

#include <QString>
#include <QValidator>

// Text the user types must fit into code page 1250, the encoding of the character file, so that
// a save never has to drop or replace a character.
namespace otv {

bool FitsCp1250(const QString& text);

// The text with every character that code page 1250 cannot hold left out.
QString KeepCp1250(const QString& text);

// Refuses a text with a character the predicate does not allow (by default: one code page 1250
// cannot hold).
class TCp1250Validator final : public QValidator {
  Q_OBJECT

 public:
  using TAllowed = bool (*)(char32_t codePoint);

  explicit TCp1250Validator(QObject* parent = nullptr, TAllowed allowed = nullptr);
  State validate(QString& input, int& position) const override;

 private:
  TAllowed allowed_;
};

}  // namespace otv
