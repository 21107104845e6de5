#pragma once

#include <QPlainTextEdit>
#include <utility>

#include "common/packed_lines.h"

// A multi-line text box that takes only characters code page 1250 can hold: typed characters
// that do not fit are refused, and pasted or dropped text arrives without them.
namespace ostrogar {

class TMemoEdit final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMemoEdit(QWidget* parent = nullptr);

  // The lines the box holds, as last given to it or taken from it: comparing with them is
  // cheaper than reading back a text of many lines.
  const otv::TPackedLines& Lines() const { return lines_; }
  void SetLines(otv::TPackedLines lines) { lines_ = std::move(lines); }

 signals:
  void focusLeft();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  otv::TPackedLines lines_;
};

}  // namespace ostrogar
