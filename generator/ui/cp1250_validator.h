#pragma once

#include <QString>
#include <QValidator>

// Text the user types must fit into code page 1250, the encoding of the character file, so that
// a save never has to drop or replace a character.
namespace ostrogar {

bool FitsCp1250(const QString& text);

// The text with every character that code page 1250 cannot hold left out.
QString KeepCp1250(const QString& text);

class TCp1250Validator final : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override;
};

}  // namespace ostrogar
