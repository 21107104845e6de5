#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <string>

#include "generator/ui/help_topics.h"
#include "generator/ui/page_context.h"
#include "generator/ui/pages.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

using THandler = void (TGenerator::*)();

struct TItem {
  const char* name;
  const char* caption;  // empty: a separator
  const char* icon = "";
  THandler handler = nullptr;
  QKeySequence shortcut = {};
};

QMenu* BuildMenu(const TPageContext& context, QMenuBar* bar, const char* name,
                 const QString& caption, std::initializer_list<TItem> items) {
  auto* menu = new QMenu(caption, bar);
  menu->setObjectName(QLatin1String(name));
  menu->menuAction()->setObjectName(QLatin1String(name));
  SetHelpContext(menu, HelpContext(THelpTopic::Menu));
  for (const TItem& item : items) {
    QAction* action =
        *item.caption ? menu->addAction(QString::fromUtf8(item.caption)) : menu->addSeparator();
    action->setObjectName(QLatin1String(item.name));
    if (!item.handler) continue;
    if (*item.icon) action->setIcon(Icon(QString::fromUtf8(item.icon)));
    action->setShortcut(item.shortcut);
    const THandler handler = item.handler;
    QObject::connect(action, &QAction::triggered, menu,
                     [&context, handler] { (context.generator.*handler)(); });
  }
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
  using G = TGenerator;
  QMenu* menu = BuildMenu(
      context, bar, "Edycja1", QStringLiteral("&Edycja"),
      {
          {"Cofnij1", "&Cofnij", "", &G::Cofnij1Click, QKeySequence(Qt::CTRL | Qt::Key_Z)},
          {"Ponow1", "&Ponów", "", &G::Ponow1Click},
      });
  QAction* undo = menu->findChild<QAction*>(QStringLiteral("Cofnij1"));
  QAction* redo = menu->findChild<QAction*>(QStringLiteral("Ponow1"));
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  THistory& history = context.generator.History();
  history.SetListener([&history, undo = QPointer<QAction>(undo), redo = QPointer<QAction>(redo)] {
    if (undo && redo) ShowHistory(history, undo, redo);
  });
  ShowHistory(history, undo, redo);
}

}  // namespace

QMenuBar* BuildMainMenu(const TPageContext& context) {
  auto* bar = new QMenuBar;
  bar->setObjectName(QStringLiteral("MainMenu1"));
  SetHelpContext(bar, HelpContext(THelpTopic::Menu));
  using G = TGenerator;
  BuildMenu(
      context, bar, "Plik1", QStringLiteral("&Plik"),
      {
          {"NowaPosta1", "&Nowa Postać...", "new_character", &G::NowaPosta1Click,
           QKeySequence(Qt::CTRL | Qt::Key_N)},
          {"LosujCechy1", "&Losuj Cechy", "dice", &G::LosujCechy1Click},
          {"N1", ""},
          {"WczytajPosta1", "Wczytaj P&ostać...", "open", &G::WczytajPosta1Click,
           QKeySequence(Qt::CTRL | Qt::Key_O)},
          {"ZapiszPosta1", "Zapi&sz Postać...", "save", &G::ZapiszPosta1Click,
           QKeySequence(Qt::CTRL | Qt::Key_S)},
          {"N3", ""},
          {"Ustawienia1", "Ustawienia...", "settings", &G::Ustawienia1Click},
          {"Aktualizuj1", "Aktualizuj", "update", &G::Aktualizuj1Click},
          {"N4", ""},
          {"Wyjcie1", "Wyjście", "exit", &G::Wyjcie1Click, QKeySequence(Qt::CTRL | Qt::Key_X)},
      });
  BuildEditMenu(context, bar);
  BuildMenu(context, bar, "Pomoc1", QStringLiteral("Pomo&c"),
            {
                {"Pomoc2", "Pomoc", "help", &G::Pomoc2Click},
                {"N2", ""},
                {"Oprogramie1", "O programie...", "about", &G::Oprogramie1Click},
            });
  return bar;
}

}  // namespace ostrogar
