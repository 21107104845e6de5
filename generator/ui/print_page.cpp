#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "generator/ui/page_context.h"
#include "generator/ui/pages.h"
#include "generator/ui/widgets.h"

// The print page shows the character sheet as text. Its commands (saving, printing, copying and
// the text size) come with the sheet renderer; until then they are shown disabled.
namespace ostrogar {
namespace {

constexpr int kPrintHelpContext = 100;

struct TCommand {
  const char* name;
  const char* caption;  // empty: a picture only
  const char* hint;
  const char* icon;
};

QTextEdit* MakeSheetText() {
  auto* text = new QTextEdit;
  text->setObjectName(QStringLiteral("MPod"));
  text->setReadOnly(true);
  text->setAcceptRichText(true);
  text->setLineWrapMode(QTextEdit::NoWrap);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont font(QStringLiteral("Courier New"), 10);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  text->setFont(font);
  return text;
}

QPushButton* MakeCommand(const TCommand& command) {
  auto* button =
      new QPushButton(Icon(QString::fromUtf8(command.icon)), QString::fromUtf8(command.caption));
  button->setObjectName(QLatin1String(command.name));
  button->setToolTip(QString::fromUtf8(command.hint));
  // The captions of a column line up on the left, next to their pictures.
  button->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px;"));
  button->setEnabled(false);
  return button;
}

QToolButton* MakePictureCommand(const TCommand& command) {
  auto* button = new QToolButton;
  button->setObjectName(QLatin1String(command.name));
  button->setToolTip(QString::fromUtf8(command.hint));
  button->setIcon(Icon(QString::fromUtf8(command.icon)));
  button->setIconSize({18, 18});
  button->setFixedSize(28, 26);
  button->setEnabled(false);
  return button;
}

QVBoxLayout* CommandColumn(std::initializer_list<TCommand> commands) {
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  for (const TCommand& command : commands)
    column->addWidget(MakeCommand(command));
  column->addStretch();
  return column;
}

// Bigger, normal and smaller side by side, bold under the normal size.
QGridLayout* SizeColumn() {
  auto* grid = new QGridLayout;
  grid->setSpacing(3);
  grid->addWidget(MakePictureCommand({"GPOwieksz", "", "Powiększenie", "zoom_in"}), 0, 0);
  grid->addWidget(
      MakePictureCommand({"GCzcionkaNormal", "", "Wielkość standardowa tekstu", "zoom_normal"}), 0,
      1);
  grid->addWidget(MakePictureCommand({"GZmniejsz", "", "Pomniejszenie", "zoom_out"}), 0, 2);
  grid->addWidget(MakePictureCommand({"GBold", "", "Pogrub zaznaczony tekst", "bold"}), 1, 1);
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
  commands->addLayout(CommandColumn({
      {"Gzapszrtf", "Zapisz jako RTF    ", "Zapisywanie do pliku RTF", "save"},
      {"Gzapisz", "Dodaj do pliku TXT", "Dodanie wydruku do pliku tekstowego", "add_text"},
      {"GDrukuj", "Drukuj", "Wydruk na drukarce", "print"},
  }));
  commands->addLayout(CommandColumn({
      {"GKopiujAll", "Kopiuj Wszystko", "Kopiuj tekst do schowka", "copy"},
      {"GKopiuj", "Kopiuj                 ", "Kopiuj zaznaczony tekst do schowka", "copy"},
  }));
  commands->addLayout(SizeColumn());
  commands->addStretch();
  commands->addLayout(LayoutChoice(page, context));

  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(8);
  layout->addWidget(MakeSheetText(), 1);
  layout->addLayout(commands);
  return page;
}

}  // namespace ostrogar
