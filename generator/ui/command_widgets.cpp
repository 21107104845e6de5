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
    // A disabled item says why in its hint.
    const TCommandState state = generator.State(*control.command);
    action->setEnabled(state.enabled);
    if (!state.hint.empty()) {
      action->setToolTip(FromUtf8(state.hint));
      action->setStatusTip(FromUtf8(state.hint));
      menu->setToolTipsVisible(true);
    }
    QObject::connect(action, &QAction::triggered, menu,
                     [&generator, command = *control.command] { generator.Run(command); });
  }
}

// A disabled button shows why instead of its own hint; a picture without a caption is named by
// its hint for a screen reader.
void WireCommand(QAbstractButton* button, const TCommandControl& control, TGenerator& generator) {
  button->setObjectName(FromUtf8(control.objectName));
  if (!control.hint.empty()) button->setToolTip(FromUtf8(control.hint));
  if (control.caption.empty()) button->setAccessibleName(FromUtf8(control.hint));
  const TCommandState state = generator.State(*control.command);
  button->setEnabled(state.enabled);
  if (!state.hint.empty()) button->setToolTip(FromUtf8(state.hint));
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
