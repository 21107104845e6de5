#include "tests/gui/accessibility_checks.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QWidget>

namespace otv::testing {
namespace {

// How a finding names a control: its object name, else its class and the text it shows.
QString Described(const QWidget* widget, const QString& text = QString()) {
  QString name = widget->objectName();
  if (name.isEmpty()) name = QString::fromLatin1(widget->metaObject()->className());
  return text.isEmpty() ? name : name + QStringLiteral(" „") + text + QStringLiteral("”");
}

QList<QWidget*> Shown(QWidget* root) {
  QList<QWidget*> widgets{root};
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    if (widget->isVisibleTo(root) && !qobject_cast<QMenu*>(widget->window())) widgets << widget;
  }
  return widgets;
}

QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(kind).trimmed() : QString();
}

// What a screen reader says a control is: its name, or where the name is just its value and
// not given on purpose (a combo box on Linux names itself by its current item), the label that
// labels it.
QString SpokenName(QWidget* widget) {
  const QString name = AccessibleText(widget, QAccessible::Name);
  if (!name.isEmpty() &&
      (name == widget->accessibleName() || name != AccessibleText(widget, QAccessible::Value)))
    return name;
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  if (!face) return {};
  for (const auto& [label, relation] : face->relations(QAccessible::Label)) {
    const QString text = label->text(QAccessible::Name).trimmed();
    if (!text.isEmpty()) return text;
  }
  return {};
}

// The widget a screen reader names when `widget` has the focus: the outermost control that
// lends its focus to it (a spin box to its edit), not a mere holder that passes the focus on
// (a button box to its default button).
QWidget* Speaker(QWidget* widget) {
  QWidget* parent = widget->parentWidget();
  while (parent && parent->focusProxy() == widget && parent->focusPolicy() != Qt::NoFocus) {
    widget = parent;
    parent = widget->parentWidget();
  }
  return widget;
}

// The letter after a single "&", in lower case; empty when there is none ("&&" is an "&").
QString AccessLetter(const QString& text) {
  for (qsizetype at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != u'&') continue;
    if (text[at + 1] != u'&') return text.mid(at + 1, 1).toLower();
    ++at;
  }
  return {};
}

// The texts that carry access letters of one scope, each with the control that shows it.
using TLettered = QList<QPair<QString, QString>>;  // text, control

TLettered MenuItems(const QMenu* menu) {
  TLettered items;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator() && action->isVisible())
      items.append({action->text(), Described(menu, action->text())});
  }
  return items;
}

// With `all` every control that may carry a letter, else only those that must: push buttons,
// tabs to switch between (a single tab has nothing to switch to) and the menu bar's titles.
TLettered WindowLettered(QWidget* root, bool all) {
  TLettered lettered;
  for (QWidget* widget : Shown(root)) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button && (all || qobject_cast<QPushButton*>(button))) {
      lettered.append({button->text(), Described(button, button->text())});
    } else if (auto* label = qobject_cast<QLabel*>(widget); all && label && label->buddy()) {
      lettered.append({label->text(), Described(label, label->text())});
    } else if (auto* group = qobject_cast<QGroupBox*>(widget); all && group) {
      lettered.append({group->title(), Described(group, group->title())});
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget); tabs && (all || tabs->count() > 1)) {
      for (int tab = 0; tab < tabs->count(); ++tab)
        lettered.append({tabs->tabText(tab), Described(tabs, tabs->tabText(tab))});
    } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
      for (const QAction* action : bar->actions())
        lettered.append({action->text(), Described(bar, action->text())});
    }
  }
  return lettered;
}

QList<QMenu*> Menus(QWidget* root) {
  QList<QMenu*> menus = root->findChildren<QMenu*>();
  for (QMenuBar* bar : root->findChildren<QMenuBar*>()) {
    for (QAction* action : bar->actions()) {
      if (action->menu() && !menus.contains(action->menu())) menus << action->menu();
    }
  }
  return menus;
}

void AddClashes(const TLettered& lettered, QStringList& clashes) {
  QMap<QString, QStringList> byLetter;
  for (const auto& [text, control] : lettered) {
    const QString letter = AccessLetter(text);
    if (!letter.isEmpty()) byLetter[letter] << control;
  }
  for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
    if (it.value().size() > 1)
      clashes << QStringLiteral("Alt+%1: %2").arg(it.key(), it.value().join(QStringLiteral(", ")));
  }
}

}  // namespace

QStringList UnnamedFocusableControls(QWidget* root) {
  QStringList unnamed;
  for (QWidget* widget : Shown(root)) {
    if (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy()) continue;
    QWidget* speaker = Speaker(widget);
    if (SpokenName(speaker).isEmpty()) {
      const QString value = AccessibleText(speaker, QAccessible::Value);
      unnamed << Described(speaker) + QStringLiteral(": no name") +
                     (value.isEmpty() ? QString() : QStringLiteral(", only its value ") + value);
    } else if (!speaker->toolTip().isEmpty() &&
               AccessibleText(speaker, QAccessible::Description).isEmpty()) {
      unnamed << Described(speaker) + QStringLiteral(": its tooltip is not its description");
    }
  }
  return unnamed;
}

QStringList AccessLetterClashes(QWidget* root) {
  QStringList clashes;
  AddClashes(WindowLettered(root, true), clashes);
  for (const QMenu* menu : Menus(root))
    AddClashes(MenuItems(menu), clashes);
  return clashes;
}

QStringList ControlsWithoutAccessLetter(QWidget* root) {
  TLettered lettered;
  for (const auto& item : WindowLettered(root, false)) {
    if (!item.first.isEmpty()) lettered << item;
  }
  for (const QMenu* menu : Menus(root))
    lettered << MenuItems(menu);
  QStringList missing;
  for (const auto& [text, control] : lettered) {
    if (AccessLetter(text).isEmpty()) missing << control;
  }
  return missing;
}

QStringList CutControls(QWidget* root) {
  QStringList cut;
  for (QWidget* widget : Shown(root)) {
    // An editable combo box gives its edit the room it has: the box is judged instead.
    if (qobject_cast<QComboBox*>(widget->parentWidget())) continue;
    const bool showsText = qobject_cast<QAbstractButton*>(widget) ||
                           qobject_cast<QLabel*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                           qobject_cast<QComboBox*>(widget);
    const QSize least = widget->minimumSizeHint();
    if (showsText && (widget->width() < least.width() || widget->height() < least.height())) {
      cut << QStringLiteral("%1: %2×%3, needs %4×%5")
                 .arg(Described(widget))
                 .arg(widget->width())
                 .arg(widget->height())
                 .arg(least.width())
                 .arg(least.height());
    }
  }
  return cut;
}

QStringList TabOrder(QWidget* root) {
  QStringList order;
  QWidget* widget = root->nextInFocusChain();
  for (int step = 0; widget != root && step < 100000; ++step) {
    if ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy() &&
        root->isAncestorOf(widget) && widget->isVisibleTo(root) && widget->isEnabled())
      order << Described(Speaker(widget));
    widget = widget->nextInFocusChain();
  }
  return order;
}

}  // namespace otv::testing
