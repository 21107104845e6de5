#pragma once

class QWidget;

// A window made of a plain widget (the editor's window, the help window) is a window to a
// screen reader too: Qt would give it the role of a mere area within a window.
namespace otv {

// Called first thing in the window's constructor, before anything asks for its interface.
void ShowAsWindowToReaders(QWidget* window);

}  // namespace otv
