#pragma once

#include <QLabel>

// A label that works as a link: blue, underlined, a hand cursor, and a click (or Enter or Space
// while it has the focus) reports itself.
namespace otv {

class TLinkLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit TLinkLabel(const QString& text, QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace otv
