#pragma once

#include <QObject>

class QAction;
class QWidget;

// One undo in the main window: the program's history. Inside a text box, the keys of undo and
// redo ("Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y") go to the window's "Cofnij" and "Ponów", where one
// step is one edit of that box, instead of to the box's own record of keystrokes; and the box's
// context menu offers those two, named with their steps, in place of its own.
namespace ostrogar {

class TOneHistory final : public QObject {
  Q_OBJECT

 public:
  // Watches the text boxes of `window`, whose menu holds `undo` and `redo`.
  TOneHistory(QWidget* window, QAction* undo, QAction* redo);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsTextBoxOfWindow(QObject* object) const;
  bool IsHistoryKey(QEvent* event) const;
  void ShowContextMenu(QWidget* box, QPoint where);

  QWidget* window_;
  QAction* undo_;
  QAction* redo_;
};

}  // namespace ostrogar
