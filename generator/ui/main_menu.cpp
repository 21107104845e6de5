#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>
#include <string>

#include "generator/app/help_topics.h"
#include "generator/ui/command_widgets.h"
#include "generator/ui/page_context.h"
#include "generator/ui/pages.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

QMenu* BuildMenu(const TPageContext& context, QMenuBar* bar, const char* name,
                 const QString& caption, TControlPlace place) {
  auto* menu = new QMenu(caption, bar);
  menu->setObjectName(QLatin1String(name));
  menu->menuAction()->setObjectName(QLatin1String(name));
  SetHelpContext(menu, HelpContext(THelpTopic::Menu));
  AddMenuItems(menu, place, context.generator);
  bar->addMenu(menu);
  return menu;
}

// The two items name the action they would undo or redo and are disabled while there is none.
void ShowHistory(const THistory& history, QAction* undo, QAction* redo) {
  const auto caption = [](const char* verb, const std::string& action) {
    QString text = QString::fromUtf8(verb);
    if (!action.empty()) text += QStringLiteral(": ") + FromUtf8(action).replace('&', "&&");
    return text;
  };
  undo->setText(caption("&Cofnij", history.UndoName()));
  undo->setEnabled(history.CanUndo());
  redo->setText(caption("&Ponów", history.RedoName()));
  redo->setEnabled(history.CanRedo());
}

void BuildEditMenu(const TPageContext& context, QMenuBar* bar) {
  QMenu* menu =
      BuildMenu(context, bar, "Edycja1", QStringLiteral("&Edycja"), TControlPlace::MenuEdycja);
  QAction* undo = menu->findChild<QAction*>(QStringLiteral("Cofnij1"));
  QAction* redo = menu->findChild<QAction*>(QStringLiteral("Ponow1"));
  THistory& history = context.generator.History();
  history.SetListener([&history, undo = QPointer<QAction>(undo), redo = QPointer<QAction>(redo)] {
    if (undo && redo) ShowHistory(history, undo, redo);
  });
  ShowHistory(history, undo, redo);
}

// Each entry is the file's name with its number as the access letter, and the whole path as its
// hint; the submenu is disabled while it is empty.
void ShowRecentFiles(QMenu* recent, TGenerator& generator) {
  recent->clear();
  const auto& files = generator.RecentFiles().Files();
  for (std::size_t i = 0; i < files.size(); ++i) {
    const QString name = FromPath(files[i].filename()).replace('&', QStringLiteral("&&"));
    QAction* item = recent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
    item->setObjectName(QStringLiteral("Ostatni%1").arg(i + 1));
    item->setToolTip(FromPath(files[i]));
    item->setStatusTip(FromPath(files[i]));
    QObject::connect(item, &QAction::triggered, recent,
                     [&generator, i] { generator.Run(TOpenRecent{i}); });
  }
  recent->setEnabled(!files.empty());
}

// "Ostatnio otwierane" follows the open command.
void AddRecentFiles(QMenu* fileMenu, TGenerator& generator) {
  auto* recent = new QMenu(QStringLiteral("Ostatnio otwie&rane"), fileMenu);
  recent->setObjectName(QStringLiteral("OstatnioOtwierane1"));
  recent->menuAction()->setObjectName(QStringLiteral("OstatnioOtwierane1"));
  recent->setToolTipsVisible(true);
  const QList<QAction*> items = fileMenu->actions();
  const auto open = std::find_if(items.begin(), items.end(), [](const QAction* item) {
    return item->objectName() == QLatin1String("WczytajPosta1");
  });
  QAction* before = open != items.end() && open + 1 != items.end() ? *(open + 1) : nullptr;
  fileMenu->insertMenu(before, recent);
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
  QMenu* file = BuildMenu(context, bar, "Plik1", QStringLiteral("&Plik"), TControlPlace::MenuPlik);
  AddRecentFiles(file, context.generator);
  BuildEditMenu(context, bar);
  BuildMenu(context, bar, "Pomoc1", QStringLiteral("Pomo&c"), TControlPlace::MenuPomoc);
  return bar;
}

}  // namespace ostrogar
