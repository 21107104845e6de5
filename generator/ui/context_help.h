#pragma once

#include <QObject>
#include <functional>

class QWidget;

// F1 anywhere in the main window or its dialogs asks for the help topic of the control that has
// the keyboard: its own help context number or that of its nearest container that has one, up to
// the main window's. Inside an open menu, and on the menu bar, it is the menus' number.
namespace ostrogar {

class TContextHelp final : public QObject {
  Q_OBJECT

 public:
  using THelpRequest = std::function<void(int contextNumber)>;

  // Watches the keyboard of the whole application for the F1 key; `window` is the main window.
  TContextHelp(QWidget* window, THelpRequest request);

  // The help context number that holds for `widget`, or 0 when it is outside the main window.
  int ContextNumberOf(const QWidget* widget) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  THelpRequest request_;
};

}  // namespace ostrogar
