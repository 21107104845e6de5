#include "generator/ui/command_widgets.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "generator/app/generator.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

// The command a control runs, and the hint it had of its own while a state's hint replaces it.
constexpr char kCommandProperty[] = "ostrogarCommand";
constexpr char kOwnHintProperty[] = "ostrogarOwnHint";
constexpr char kStateHintProperty[] = "ostrogarStateHint";

// Enables the control (a button or a menu item) as the command's state says; a disabled one
// shows why in place of its own hint, which comes back once it is enabled again.
void ShowState(QObject* control, TCommand command, const TGenerator& generator) {
  control->setProperty(kCommandProperty, static_cast<int>(command));
  const TCommandState state = generator.State(command);
  control->setProperty("enabled", state.enabled);
  const bool showsStateHint = !control->property(kStateHintProperty).toString().isEmpty();
  if (state.hint.empty()) {
    if (showsStateHint) control->setProperty("toolTip", control->property(kOwnHintProperty));
    control->setProperty(kStateHintProperty, QString());
    return;
  }
  if (!showsStateHint) control->setProperty(kOwnHintProperty, control->property("toolTip"));
  const QString hint = FromUtf8(state.hint);
  control->setProperty("toolTip", hint);
  if (auto* action = qobject_cast<QAction*>(control)) {
    for (QObject* menu : action->associatedObjects()) {
      if (auto* shown = qobject_cast<QMenu*>(menu)) shown->setToolTipsVisible(true);
    }
  }
  control->setProperty(kStateHintProperty, hint);
}

}  // namespace

void UpdateCommandStates(QWidget* window, const TGenerator& generator) {
  QList<QObject*> controls;
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    controls << button;
  for (QAction* action : window->findChildren<QAction*>())
    controls << action;
  for (QObject* control : controls) {
    const QVariant command = control->property(kCommandProperty);
    if (command.isValid()) ShowState(control, static_cast<TCommand>(command.toInt()), generator);
  }
}

void AddMenuItems(QMenu* menu, TControlPlace place, TGenerator& generator) {
  for (const TCommandControl& control : kCommandControls) {
    if (control.place != place) continue;
    if (!control.command && !control.caption.empty()) {
      QMenu* submenu = menu->addMenu(FromUtf8(control.caption));
      submenu->setObjectName(FromUtf8(control.objectName));
      submenu->menuAction()->setObjectName(FromUtf8(control.objectName));
      continue;
    }
    QAction* action =
        control.command ? menu->addAction(FromUtf8(control.caption)) : menu->addSeparator();
    action->setObjectName(FromUtf8(control.objectName));
    if (!control.command) continue;
    if (!control.icon.empty()) action->setIcon(Icon(FromUtf8(control.icon)));
    action->setShortcuts(QKeySequence::listFromString(FromUtf8(control.shortcut)));
    ShowState(action, *control.command, generator);
    QObject::connect(action, &QAction::triggered, menu,
                     [&generator, command = *control.command] { generator.Run(command); });
  }
}

// A disabled button shows why instead of its own hint; a picture without a caption is named by
// its hint for a screen reader.
void WireCommand(QAbstractButton* button, const TCommandControl& control, TGenerator& generator) {
  button->setObjectName(FromUtf8(control.objectName));
  if (!control.hint.empty()) button->setToolTip(FromUtf8(control.hint));
  // A caption padded with spaces to line the buttons up is read without them.
  const QString caption = FromUtf8(control.caption);
  if (caption.isEmpty()) {
    button->setAccessibleName(FromUtf8(control.hint));
  } else if (caption != caption.simplified()) {
    button->setAccessibleName(QString(caption).remove(u'&').simplified());
  }
  ShowState(button, *control.command, generator);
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
