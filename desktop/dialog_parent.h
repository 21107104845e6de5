#pragma once

class QWidget;

namespace otv {

// The window a dialog opens over, centred: the active one, or, while the desktop is still
// handing the focus back after another dialog closed, the program's visible main window.
QWidget* DialogParent();

}  // namespace otv
