#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "generator/ui/page_context.h"
#include "generator/ui/pages.h"
#include "generator/ui/sheet_box.h"
#include "generator/ui/widgets.h"

// The print page shows the character sheet in its box; its commands print, append, save and
// copy the sheet, or change its size and weight in the box.
namespace ostrogar {
namespace {

constexpr int kPrintHelpContext = 100;

using THandler = void (TPrintCommands::*)();

struct TCommand {
  const char* name;
  const char* caption;  // empty: a picture only
  const char* hint;
  const char* icon;
  THandler handler;
};

void Connect(QAbstractButton* button, const TCommand& command, const TPageContext& context) {
  QObject::connect(
      button, &QAbstractButton::clicked, button,
      [&print = context.generator.Print(), handler = command.handler] { (print.*handler)(); });
}

QPushButton* MakeCommand(const TCommand& command, const TPageContext& context) {
  auto* button =
      new QPushButton(Icon(QString::fromUtf8(command.icon)), QString::fromUtf8(command.caption));
  button->setObjectName(QLatin1String(command.name));
  button->setToolTip(QString::fromUtf8(command.hint));
  // The captions of a column line up on the left, next to their pictures.
  button->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px;"));
  Connect(button, command, context);
  return button;
}

QToolButton* MakePictureCommand(const TCommand& command, const TPageContext& context) {
  auto* button = new QToolButton;
  button->setObjectName(QLatin1String(command.name));
  button->setToolTip(QString::fromUtf8(command.hint));
  button->setIcon(Icon(QString::fromUtf8(command.icon)));
  button->setIconSize({18, 18});
  button->setFixedSize(28, 26);
  Connect(button, command, context);
  return button;
}

QVBoxLayout* CommandColumn(const TPageContext& context, std::initializer_list<TCommand> commands) {
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  for (const TCommand& command : commands)
    column->addWidget(MakeCommand(command, context));
  column->addStretch();
  return column;
}

// Bigger, normal and smaller side by side, bold under the normal size.
QGridLayout* SizeColumn(const TPageContext& context) {
  const auto picture = [&context](const TCommand& command) {
    return MakePictureCommand(command, context);
  };
  auto* grid = new QGridLayout;
  grid->setSpacing(3);
  grid->addWidget(
      picture({"GPOwieksz", "", "Powiększenie", "zoom_in", &TPrintCommands::GPOwiekszClick}), 0, 0);
  grid->addWidget(picture({"GCzcionkaNormal", "", "Wielkość standardowa tekstu", "zoom_normal",
                           &TPrintCommands::GCzcionkaNormalClick}),
                  0, 1);
  grid->addWidget(
      picture({"GZmniejsz", "", "Pomniejszenie", "zoom_out", &TPrintCommands::GZmniejszClick}), 0,
      2);
  grid->addWidget(
      picture({"GBold", "", "Pogrub zaznaczony tekst", "bold", &TPrintCommands::GBoldClick}), 1, 1);
  grid->setRowStretch(2, 1);
  return grid;
}

QVBoxLayout* LayoutChoice(QWidget* page, const TPageContext& context) {
  auto* description = new QRadioButton(QStringLiteral("&Opis BNa"));
  description->setObjectName(QStringLiteral("RBPod"));
  description->setChecked(true);
  auto* card = new QRadioButton(QStringLiteral("&Karta Postaci"));
  card->setObjectName(QStringLiteral("RBKar"));
  auto* group = new QButtonGroup(page);
  group->addButton(description);
  group->addButton(card);
  context.view.Bind(TCheckField::RBKar, card, description);
  QObject::connect(
      card, &QRadioButton::toggled, page,
      [&generator = context.generator](bool chosen) { generator.PrintLayoutClick(chosen); });
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  column->addWidget(MakeLabel(QStringLiteral("Styl wydruku:"), true));
  column->addWidget(description);
  column->addWidget(card);
  column->addStretch();
  return column;
}

}  // namespace

QWidget* BuildPrintPage(const TPageContext& context) {
  QWidget* page = MakePage(TPage::TabDrukowanie, QStringLiteral("Pole wydruku"));

  auto* commands = new QHBoxLayout;
  commands->setSpacing(12);
  commands->addLayout(CommandColumn(
      context,
      {
          {"Gzapszrtf", "Zapisz jako RTF    ", "Zapisywanie do pliku RTF", "save",
           &TPrintCommands::GzapszrtfClick},
          {"Gzapisz", "Dodaj do pliku TXT", "Dodanie wydruku do pliku tekstowego", "add_text",
           &TPrintCommands::GzapiszClick},
          {"GDrukuj", "Drukuj", "Wydruk na drukarce", "print", &TPrintCommands::GDrukujClick},
      }));
  commands->addLayout(CommandColumn(
      context, {
                   {"GKopiujAll", "Kopiuj Wszystko", "Kopiuj tekst do schowka", "copy",
                    &TPrintCommands::GKopiujAllClick},
                   {"GKopiuj", "Kopiuj                 ", "Kopiuj zaznaczony tekst do schowka",
                    "copy", &TPrintCommands::GKopiujClick},
               }));
  commands->addLayout(SizeColumn(context));
  commands->addStretch();
  commands->addLayout(LayoutChoice(page, context));

  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(8);
  auto* box = new TSheetBox;
  context.generator.Print().AttachSheetBox(box);
  layout->addWidget(box, 1);
  layout->addLayout(commands);
  return page;
}

}  // namespace ostrogar
