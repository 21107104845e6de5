#include "tests/gui/accessibility_checks.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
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

// How a finding names an interface: by the object name of its widget, else by its role and name.
QString Described(QAccessibleInterface* face) {
  if (auto* widget = qobject_cast<QWidget*>(face->object());
      widget && !widget->objectName().isEmpty())
    return widget->objectName();
  const QString role =
      QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(face->role()));
  const QString name = face->text(QAccessible::Name);
  return name.isEmpty() ? role : role + QStringLiteral(" „") + name + QStringLiteral("”");
}

// The interfaces a screen reader reaches from `face`, itself first; hidden parts are left out.
void Walk(QAccessibleInterface* face, QList<QAccessibleInterface*>& reached) {
  if (!face || !face->isValid() || face->state().invisible || reached.contains(face)) return;
  reached << face;
  for (int i = 0; i < face->childCount(); ++i)
    Walk(face->child(i), reached);
}

// A name a reader would speak with a pause or a stumble: spaces around it or in a row.
bool Padded(const QString& name) {
  return name != name.trimmed() || name.contains(QStringLiteral("  "));
}

bool IsWholeNumber(const QString& text) {
  bool number = false;
  text.toInt(&number);
  return number;
}

// Sliders and spin boxes, and the read-only boxes that Tab visits only to show a number, which
// their keys then step.
bool IsValueControl(QAccessibleInterface* face) {
  switch (face->role()) {
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::SpinBox:
    case QAccessible::Dial:
      return true;
    default:
      break;
  }
  auto* widget = qobject_cast<QWidget*>(face->object());
  return widget && face->state().readOnly && (widget->focusPolicy() & Qt::TabFocus) &&
         face->role() == QAccessible::EditableText && IsWholeNumber(face->text(QAccessible::Value));
}

QString ValueFinding(QAccessibleInterface* face) {
  QAccessibleValueInterface* value = face->valueInterface();
  if (!value) return QStringLiteral(": a value control without the value interface");
  const double current = value->currentValue().toDouble();
  const double least = value->minimumValue().toDouble();
  const double most = value->maximumValue().toDouble();
  if (!(least <= current && current <= most) || !value->minimumStepSize().isValid())
    return QStringLiteral(": its value %1 is not within %2 to %3 by a step")
        .arg(current)
        .arg(least)
        .arg(most);
  if (face->text(QAccessible::Value).trimmed().isEmpty())
    return QStringLiteral(": its value is not spoken");
  return {};
}

// The text of a label as it names something: without its access letter, its line breaks and
// a closing colon.
QString LabelName(const QLabel* label) {
  QString text = label->text();
  text.remove(u'&').replace(u'\n', u' ');
  text = text.trimmed();
  if (text.endsWith(u':')) text.chop(1);
  return text.trimmed();
}

// A label that names exactly one focusable control ("Punkty Mocy" and the box "Punkty Mocy",
// "Kondycja" and the box "Kondycja, wartość") is that control's buddy: a reader takes the
// control's name from it, and its access letter goes there. A label over several (a group) is not.
QStringList LabelsWithoutBuddy(QWidget* root, const QList<QAccessibleInterface*>& reached) {
  QStringList findings;
  for (QWidget* widget : Shown(root)) {
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || label->buddy() || label->textFormat() == Qt::RichText) continue;
    const QString text = LabelName(label);
    if (text.isEmpty() || IsWholeNumber(text)) continue;
    QStringList named;
    for (QAccessibleInterface* face : reached) {
      // Buttons, links, tabs and menus show their own names; items are parts of a control.
      const QAccessible::Role role = face->role();
      QObject* control = face->object();
      if (!face->state().focusable || !qobject_cast<QWidget*>(control) ||
          qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control) ||
          role == QAccessible::PageTabList || role == QAccessible::MenuBar)
        continue;
      const QString name = face->text(QAccessible::Name);
      if (name == text || name.startsWith(text + u',') || name.startsWith(text + u':'))
        named << Described(face);
    }
    if (named.size() == 1)
      findings << Described(label, text) + QStringLiteral(": names ") + named.front() +
                      QStringLiteral(" but is not its buddy");
  }
  return findings;
}

}  // namespace

QStringList ReaderFindings(QWidget* root) {
  QStringList findings;
  QList<QAccessibleInterface*> reached;
  Walk(QAccessible::queryAccessibleInterface(root), reached);
  if (reached.isEmpty()) return {Described(root) + QStringLiteral(": not reached at all")};
  const QAccessible::Role role = reached.front()->role();
  if (role != QAccessible::Window && role != QAccessible::Dialog &&
      role != QAccessible::AlertMessage)
    findings << Described(reached.front()) + QStringLiteral(": the role of a window is not ") +
                    QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
  for (QAccessibleInterface* face : reached) {
    const QString name = face->text(QAccessible::Name);
    if (face->state().focusable && name.trimmed().isEmpty())
      findings << Described(face) + QStringLiteral(": no name");
    if (Padded(name)) findings << Described(face) + QStringLiteral(": a padded name");
    if (face->state().focusable && IsValueControl(face)) {
      if (const QString finding = ValueFinding(face); !finding.isEmpty())
        findings << Described(face) + finding;
    }
  }
  return findings + LabelsWithoutBuddy(root, reached);
}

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
