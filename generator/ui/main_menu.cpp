/*
 * Builds the main menu bar, one menu for each row of kMenus, filled by AddMenuItems. The file menu
 * and the edit menu are then kept live. Listeners on the recent files and the history redraw the
 * recent-files submenu and the undo and redo items. QPointer captures make a listener do nothing
 * once its widgets are gone.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <string>

#include "generator/app/help_topics.h"
#include "generator/ui/command_widgets.h"
#include "generator/ui/page_context.h"
#include "generator/ui/pages.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

QMenu* BuildMenu(const TPageContext& context, QMenuBar* bar, const TMenu& row) {
  auto* menu = new QMenu(FromUtf8(row.caption), bar);
  menu->setObjectName(FromUtf8(row.objectName));
  // The menu's own action gets the same object name as the menu, so both can be found by it.
  menu->menuAction()->setObjectName(FromUtf8(row.objectName));
  SetHelpContext(menu, HelpContext(THelpTopic::Menu));
  AddMenuItems(menu, row.place, context.generator);
  bar->addMenu(menu);
  return menu;
}

// The two items name the action they would undo or redo and are disabled while there is none.
void ShowHistory(const THistory& history, QAction* undo, QAction* redo) {
  const auto caption = [](TCommand command, const std::string& action) {
    QString text = FromUtf8(ControlOf(TControlPlace::MenuEdycja, command).caption);
    // Ampersands in the action's name are doubled, so they show as text and not as access letters.
    if (!action.empty()) text += QStringLiteral(": ") + FromUtf8(action).replace('&', "&&");
    return text;
  };
  undo->setText(caption(TCommand::Cofnij1Click, history.UndoName()));
  undo->setEnabled(history.CanUndo());
  redo->setText(caption(TCommand::Ponow1Click, history.RedoName()));
  redo->setEnabled(history.CanRedo());
}

void ShowHistoryIn(const TPageContext& context, QMenu* menu) {
  // These items are found by object name, among the items that AddMenuItems put in the menu.
  QAction* undo = menu->findChild<QAction*>(QStringLiteral("Cofnij1"));
  QAction* redo = menu->findChild<QAction*>(QStringLiteral("Ponow1"));
  THistory& history = context.generator.History();
  // The listener can outlive the actions. It updates only while both of them still exist.
  history.SetListener([&history, undo = QPointer<QAction>(undo), redo = QPointer<QAction>(redo)] {
    if (undo && redo) ShowHistory(history, undo, redo);
  });
  // The items are shown at once, without waiting for the first change to the history.
  ShowHistory(history, undo, redo);
}

// Each entry is the file's name with its number as the access letter, and the whole path as its
// hint; the submenu is disabled while it is empty.
void ShowRecentFiles(QMenu* recent, TGenerator& generator) {
  recent->clear();
  const auto& files = generator.RecentFiles().Files();
  for (std::size_t i = 0; i < files.size(); ++i) {
    const QString name = FromPath(files[i].filename()).replace('&', QStringLiteral("&&"));
    // The first file, for example, becomes "&1 name", with 1 as its access letter.
    QAction* item = recent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
    item->setObjectName(QStringLiteral("Ostatni%1").arg(i + 1));
    item->setToolTip(FromPath(files[i]));
    item->setStatusTip(FromPath(files[i]));
    QObject::connect(item, &QAction::triggered, recent,
                     [&generator, i] { generator.Run(TOpenRecent{i}); });
  }
  recent->setEnabled(!files.empty());
}

void FillRecentFiles(QMenu* fileMenu, TGenerator& generator) {
  auto* recent = fileMenu->findChild<QMenu*>(FromUtf8(kRecentFilesMenu));
  recent->setToolTipsVisible(true);
  // The listener skips the redraw once the submenu is destroyed.
  generator.RecentFiles().SetListener([recent = QPointer<QMenu>(recent), &generator] {
    if (recent) ShowRecentFiles(recent, generator);
  });
  ShowRecentFiles(recent, generator);
}

}  // namespace

QMenuBar* BuildMainMenu(const TPageContext& context) {
  auto* bar = new QMenuBar;
  bar->setObjectName(QStringLiteral("MainMenu1"));
  SetHelpContext(bar, HelpContext(THelpTopic::Menu));
  for (const TMenu& row : kMenus) {
    QMenu* menu = BuildMenu(context, bar, row);
    if (row.place == TControlPlace::MenuPlik) FillRecentFiles(menu, context.generator);
    if (row.place == TControlPlace::MenuEdycja) ShowHistoryIn(context, menu);
  }
  return bar;
}

}  // namespace ostrogar
