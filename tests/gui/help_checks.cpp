/*
 * Compares a program's help pages, read as HTML from its resources, with what its windows show.
 * Shown brings captions to one form so that window text and help text compare equal. Captions
 * gathers them from widgets and menus, and BoldNamesWithoutControl checks the page's bold names
 * against that list. CommandTableFaults checks the page's two-cell table rows against commands
 * built with KeysOf and LetterKey, in both directions. Each check returns one message per fault,
 * and an empty list when all agree.
 */
#include "tests/gui/help_checks.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QWidget>
#include <algorithm>

namespace otv::testing {
namespace {

// The rows of the page's tables: the first cell, the command, with the second, its keys.
QList<QPair<QString, QString>> TableRows(const QString& page) {
  // Only cells with no markup inside match, so a row whose first two cells hold tags is left out
  // of the list.
  static const QRegularExpression row(QStringLiteral("<tr><td>([^<]*)</td><td>([^<]*)</td>"));
  QList<QPair<QString, QString>> rows;
  for (const QRegularExpressionMatch& match : row.globalMatch(page))
    rows.append({match.captured(1), match.captured(2)});
  return rows;
}

// Adds the menu's title, then each item that is not a separator, and descends into submenus, so
// nested items of any depth are listed.
void AddMenu(const QMenu* menu, QStringList& captions) {
  captions << Shown(menu->title());
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    captions << Shown(action->text());
    if (action->menu()) AddMenu(action->menu(), captions);
  }
}

}  // namespace

// An empty string comes back when the resource cannot be opened, so a missing page shows up as a
// page with no content.
QString HelpPage(const QString& name) {
  QFile page(QStringLiteral(":/help/%1.html").arg(name));
  if (!page.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(page.readAll());
}

// An '&' is dropped and the character after it kept, so "&&" becomes one '&'. Whitespace is then
// collapsed and one closing colon removed, so "  &Nazwa:  " becomes "Nazwa".
QString Shown(const QString& caption) {
  QString shown;
  for (qsizetype at = 0; at < caption.size(); ++at) {
    if (caption[at] == u'&' && at + 1 < caption.size()) ++at;
    shown += caption[at];
  }
  shown = shown.simplified();
  if (shown.endsWith(u':')) shown.chop(1);
  return shown;
}

// Each widget counts as the first of these types it matches. Menus are reached only through a menu
// bar's actions.
QStringList Captions(const QList<QWidget*>& roots) {
  QStringList captions;
  for (QWidget* root : roots) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        captions << Shown(button->text());
      } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        captions << Shown(label->text());
      } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        captions << Shown(group->title());
      } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab)
          captions << Shown(tabs->tabText(tab));
      } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        for (const QAction* action : bar->actions()) {
          if (action->menu()) AddMenu(action->menu(), captions);
        }
      }
    }
  }
  return captions;
}

QStringList BoldNamesWithoutControl(const QString& page, const QStringList& captions) {
  static const QRegularExpression bold(QStringLiteral("<b>([^<]*)</b>"));
  QStringList unknown;
  // The match is exact and case-sensitive after Shown. A misspelt name is reported once for each
  // time it appears.
  for (const QRegularExpressionMatch& match : bold.globalMatch(page)) {
    const QString name = Shown(match.captured(1));
    if (!captions.contains(name)) unknown << QStringLiteral("„%1” names no control").arg(name);
  }
  return unknown;
}

QStringList CommandTableFaults(const QString& page, const QList<TOfferedCommand>& offered) {
  const QList<QPair<QString, QString>> rows = TableRows(page);
  QStringList faults;
  for (const TOfferedCommand& command : offered) {
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const auto& each) { return each.first == command.caption; });
    if (row == rows.end()) {
      faults << QStringLiteral("„%1” is not in the help").arg(command.caption);
      continue;
    }
    // A key passes when it is one of the alternatives split at " lub ", or when the cell starts
    // with it followed by a space. A command with no keys is checked only for its row.
    for (const QString& key : command.keys) {
      if (!row->second.split(QStringLiteral(" lub ")).contains(key) &&
          !row->second.startsWith(key + u' '))
        faults << QStringLiteral("„%1”: the help gives „%2”, not %3")
                      .arg(command.caption, row->second, key);
    }
  }
  // The reverse check: a help row whose caption matches no offered command is reported.
  for (const auto& [caption, keys] : rows) {
    if (std::none_of(offered.begin(), offered.end(),
                     [&](const TOfferedCommand& command) { return command.caption == caption; }))
      faults << QStringLiteral("„%1” in the help is offered by no control").arg(caption);
  }
  return faults;
}

QStringList KeysOf(const QAction* action) {
  QStringList keys;
  for (const QKeySequence& shortcut : action->shortcuts())
    keys << shortcut.toString(QKeySequence::PortableText);
  return keys;
}

// A doubled '&' is skipped as a literal ampersand, and the first single '&' gives the key, so
// "&Zapisz" yields "Alt+Z". A trailing '&' or a caption with none gives an empty list.
QStringList LetterKey(const QString& caption) {
  for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
    if (caption[at] != u'&') continue;
    if (caption[at + 1] == u'&') {
      ++at;
      continue;
    }
    return {QStringLiteral("Alt+") + caption[at + 1].toUpper()};
  }
  return {};
}

}  // namespace otv::testing
