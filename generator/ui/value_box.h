#pragma once

#include <QLineEdit>

// The read-only boxes that show the numbers of the sheet.
namespace ostrogar {

// A box of a number, just wide enough for its digits and, in a dense column, no higher than its
// text and frame.
class TNumberBox : public QLineEdit {
 public:
  TNumberBox(const QString& objectName, int characters);

  QSize minimumSizeHint() const override;

 private:
  int characters_;
};

// The box of a rated value, which also knows the value's range: a screen reader meets it as a
// spin box with its value, least, most and step, and may ask it for another value, which the
// owner of the box reaches through the rules.
class TValueBox final : public TNumberBox {
  Q_OBJECT

 public:
  TValueBox(const QString& objectName, int characters);

  void ShowValue(int value, int least, int most);
  int Value() const { return value_; }
  int Least() const { return least_; }
  int Most() const { return most_; }

 signals:
  // A screen reader asks for `value`.
  void valueRequested(int value);

 private:
  int value_ = 0;
  int least_ = 0;
  int most_ = 0;
};

// The width of a line edit that shows `characters` digits whole.
int WidthForDigits(const QLineEdit* box, int characters);
void FitToCharacters(QLineEdit* box, int characters);

}  // namespace ostrogar
