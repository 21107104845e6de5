#include "generator/ui/command_widgets.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "generator/app/generator.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
void AddMenuItems(QMenu* menu, TControlPlace place, TGenerator& generator) {
  for (const TCommandControl& control : kCommandControls) {
    if (control.place != place) continue;
    QAction* action =
        control.command ? menu->addAction(FromUtf8(control.caption)) : menu->addSeparator();
    action->setObjectName(FromUtf8(control.objectName));
    if (!control.command) continue;
    if (!control.icon.empty()) action->setIcon(Icon(FromUtf8(control.icon)));
    action->setShortcuts(QKeySequence::listFromString(FromUtf8(control.shortcut)));
    QObject::connect(action, &QAction::triggered, menu,
                     [&generator, command = *control.command] { generator.Run(command); });
  }
}

void WireCommand(QAbstractButton* button, const TCommandControl& control, TGenerator& generator) {
  button->setObjectName(FromUtf8(control.objectName));
  if (!control.hint.empty()) button->setToolTip(FromUtf8(control.hint));
  SetHelpContext(button, HelpContext(control.help));
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [&generator, command = *control.command] { generator.Run(command); });
}

QPushButton* MakeCommandButton(TControlPlace place, TCommand command, TGenerator& generator) {
  const TCommandControl& control = ControlOf(place, command);
  auto* button = new QPushButton(FromUtf8(control.caption));
  if (!control.icon.empty()) button->setIcon(Icon(FromUtf8(control.icon)));
  WireCommand(button, control, generator);
  return button;
}

QToolButton* MakeCommandPicture(TControlPlace place, TCommand command, TGenerator& generator) {
  const TCommandControl& control = ControlOf(place, command);
  auto* button = new QToolButton;
  button->setIcon(Icon(FromUtf8(control.icon)));
  WireCommand(button, control, generator);
  return button;
}

}  // namespace ostrogar
