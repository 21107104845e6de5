#pragma once

#include <QPlainTextEdit>

// A multi-line text box that takes only characters code page 1250 can hold: typed characters
// that do not fit are refused, and pasted or dropped text arrives without them.
namespace ostrogar {

class TMemoEdit final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMemoEdit(QWidget* parent = nullptr);

 signals:
  void focusLeft();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace ostrogar
