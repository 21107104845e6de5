#pragma once

#include <QStringList>

class QWidget;

// Checks of a window or dialog for users of the keyboard and of screen readers, for the tests of
// both programs. Each looks at what is shown in `root` at the moment (itself and the widgets it
// holds that are not hidden), so a test calls it again for each page it switches to, and lists
// what it found wrong, one entry a control: an empty list passes.
namespace otv::testing {

// The controls that can take the focus but have no name a screen reader can speak: none at
// all, or their value only (a combo box that reads its current item, a box that reads "0").
// The name is what Qt's accessibility interface reports: the accessible name, a button's text,
// a line edit's buddy label; where that is the value, the label related to the control. A control
// that only lends its focus to an inner one (a spin box's edit) is judged by the name of the outer
// one. A control with a tooltip must also offer it as its description.
QStringList UnnamedFocusableControls(QWidget* root);

// What a screen reader meets on its walk through `root` as Qt's accessibility interfaces report
// it (the tree it walks, not the widgets): a window whose role is not a window's, a dialog's or
// a message box's;
// a control that can take the focus and has no name, or a name padded with spaces; a value
// control (a slider, a spin box, or a box that Tab reaches only to show a number) without the
// value interface, with a range that does not hold its value, or without a spoken value; a
// label that names a control without being its buddy. Hidden parts are left out.
QStringList ReaderFindings(QWidget* root);

// Access letters ("&Zapisz": Alt+Z) that two controls share: among the buttons, the labels of
// controls, the group boxes, the tabs and the menu bar of `root`, and among the items of each
// of its menus.
QStringList AccessLetterClashes(QWidget* root);

// The push buttons with a text, tabs (of a bar with more than one), menu titles and menu items
// of `root` that have no access letter.
QStringList ControlsWithoutAccessLetter(QWidget* root);

// The controls that show a text (buttons, labels, edits, lists) and are smaller than the least
// their text needs at the current font: a text cut off.
QStringList CutControls(QWidget* root);

// The controls Tab visits in `root`, in order, starting after `root` itself: those that are
// enabled, shown and accept the focus by Tab. Each is named by its object name, or by its
// class and text when it has none.
QStringList TabOrder(QWidget* root);

}  // namespace otv::testing
