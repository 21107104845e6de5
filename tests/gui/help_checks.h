#pragma once

#include <QList>
#include <QPair>
#include <QStringList>

class QAction;
class QWidget;

// Checks of a program's help pages against its windows, for the tests of both programs.
namespace otv::testing {

// The text of the help page `name` ("ostrog_110") from the program's resources.
QString HelpPage(const QString& name);

// A caption as a user reads it and the help writes it: without its access letter, a closing
// colon and padding.
QString Shown(const QString& caption);

// Every caption `roots` show: of buttons, labels, group boxes, tabs, menus and their items.
QStringList Captions(const QList<QWidget*>& roots);

// The names the prose of `page` sets in bold that no control shows among `captions`: a control
// renamed or misspelt in the help.
QStringList BoldNamesWithoutControl(const QString& page, const QStringList& captions);

// A command as a window offers it: its caption as shown, and its keys in the portable form
// ("Ctrl+Shift+Z", "Alt+S").
struct TOfferedCommand {
  QString caption;
  QStringList keys;
};

// What the page's tables of commands say wrong about `offered`: a command they lack, a key they
// do not give for it, and a row of theirs that no control offers.
QStringList CommandTableFaults(const QString& page, const QList<TOfferedCommand>& offered);

// The shortcuts of a menu item, and the key of a caption's access letter ("Alt+S"), as the
// portable form writes keys.
QStringList KeysOf(const QAction* action);
QStringList LetterKey(const QString& caption);

}  // namespace otv::testing
