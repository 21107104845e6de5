#pragma once

class QApplication;
class QWidget;

namespace otv {

// The window a dialog opens over, centred: the active one, or, while the desktop is still
// handing the focus back after another dialog closed, the program's visible main window.
QWidget* DialogParent();

// Whether `window` is the active one with no dialog of the program open: the moment to ask about
// what changed while the player was away, never over another question.
bool IsInFrontWithoutDialog(const QWidget* window);

// Keeps every open dialog of `application` centred over the window it belongs to when that
// window moves or changes its size. At start a window manager may place the main window only
// after its first dialog (the race, a recovery question) has been placed over where Qt thought
// the window was; the dialog then follows it.
void KeepDialogsCentred(QApplication& application);

// Moves `dialog` so that its frame is centred over `parent`'s, within the parent's screen.
void CentreOver(QWidget* dialog, const QWidget* parent);

}  // namespace otv
