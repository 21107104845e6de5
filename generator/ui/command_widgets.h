#pragma once

#include "generator/app/commands.h"

class QAbstractButton;
class QAction;
class QMenu;
class QObject;
class QPushButton;
class QToolButton;
class QWidget;

// The controls of the command table, made from their rows: each carries its object name,
// caption, picture, shortcut, hint and help context, and runs its command in the core.
namespace ostrogar {

class TGenerator;

// The items of the menu `place` in the table's order, separators and empty submenus included.
void AddMenuItems(QMenu* menu, TControlPlace place, TGenerator& generator);

QPushButton* MakeCommandButton(TControlPlace place, TCommand command, TGenerator& generator);
// A picture without a caption.
QToolButton* MakeCommandPicture(TControlPlace place, TCommand command, TGenerator& generator);

// Gives an existing button the row's name, hint and help context, and runs the command on a
// click.
void WireCommand(QAbstractButton* button, const TCommandControl& control, TGenerator& generator);

// Enables or disables every command control of `window` as the core says now, each disabled one
// with the reason as its hint.
void UpdateCommandStates(QWidget* window, const TGenerator& generator);

}  // namespace ostrogar
