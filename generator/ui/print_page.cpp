/*
 * Builds the print page: the sheet box, attached to the generator, above a row of two command
 * columns, a grid of size pictures and a radio choice of print layout. Every command button is
 * made by the shared helpers with the print page as its place and the generator as its target. The
 * layout choice runs TChoosePrintLayout when a button becomes checked. Layouts are built loose and
 * only then nested under the content's layout, which moves their widgets onto the content.
 */
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "desktop/qt_text.h"
#include "generator/model/field_catalogue.h"
#include "generator/ui/command_widgets.h"
#include "generator/ui/field_names.h"
#include "generator/ui/page_context.h"
#include "generator/ui/pages.h"
#include "generator/ui/sheet_box.h"
#include "generator/ui/widgets.h"

// The print page shows the character sheet in its box; its commands print, append, save and
// copy the sheet, or change its size and weight in the box.
namespace ostrogar {
namespace {

QPushButton* MakeCommand(TCommand command, const TPageContext& context) {
  QPushButton* button = MakeCommandButton(TControlPlace::PrintPage, command, context.generator);
  // The captions of a column line up on the left, next to their pictures.
  button->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px;"));
  return button;
}

// The fixed 28 by 26 size with an 18-pixel icon keeps all four size pictures equal in their grid.
QToolButton* MakePictureCommand(TCommand command, const TPageContext& context) {
  QToolButton* button = MakeCommandPicture(TControlPlace::PrintPage, command, context.generator);
  button->setIconSize({18, 18});
  button->setFixedSize(28, 26);
  return button;
}

// Buttons stack in the order given; the stretch after them keeps them at the top when a
// neighbouring column is taller.
QVBoxLayout* CommandColumn(const TPageContext& context, std::initializer_list<TCommand> commands) {
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  for (TCommand command : commands)
    column->addWidget(MakeCommand(command, context));
  column->addStretch();
  return column;
}

// Bigger, normal and smaller side by side, bold under the normal size.
QGridLayout* SizeColumn(const TPageContext& context) {
  auto* grid = new QGridLayout;
  grid->setSpacing(3);
  grid->addWidget(MakePictureCommand(TCommand::GPOwiekszClick, context), 0, 0);
  grid->addWidget(MakePictureCommand(TCommand::GCzcionkaNormalClick, context), 0, 1);
  grid->addWidget(MakePictureCommand(TCommand::GZmniejszClick, context), 0, 2);
  grid->addWidget(MakePictureCommand(TCommand::GBoldClick, context), 1, 1);
  // An empty third row takes the spare height, so the two rows of pictures stay at the top, as the
  // stretch does in CommandColumn.
  grid->setRowStretch(2, 1);
  return grid;
}

QVBoxLayout* LayoutChoice(QWidget* page, const TPageContext& context) {
  // Alt+B reaches the choice, the arrow keys move within it: the window's other controls take
  // the letters of the other two captions.
  auto* description = new QRadioButton(QStringLiteral("Opis &BNa"));
  description->setObjectName(QStringLiteral("RBPod"));
  // Checked before the group and the connections exist, so building the page runs no
  // TChoosePrintLayout.
  description->setChecked(true);
  auto* card = new QRadioButton(FromUtf8(RowOf(TCheckField::RBKar).caption));
  card->setObjectName(ObjectName(TCheckField::RBKar));
  auto* designed = new QRadioButton(FromUtf8(RowOf(TCheckField::RBGraf).caption));
  designed->setObjectName(ObjectName(TCheckField::RBGraf));
  designed->setToolTip(FromUtf8(RowOf(TCheckField::RBGraf).hint));
  // The group makes the three buttons exclusive, and its parent keeps it alive as long as the
  // page.
  auto* group = new QButtonGroup(page);
  const std::pair<QRadioButton*, TPrintLayout> choices[] = {
      {description, TPrintLayout::Description},
      {card, TPrintLayout::Card},
      {designed, TPrintLayout::Designed}};
  for (const auto& [button, layout] : choices) {
    group->addButton(button);
    // Toggled fires for the button that is unchecked and for the one checked, so one choice runs
    // the command once; the lambda holds the generator by reference, and the connection ends with
    // the page.
    QObject::connect(button, &QRadioButton::toggled, page,
                     [&generator = context.generator, layout = layout](bool chosen) {
                       if (chosen) generator.Run(TChoosePrintLayout{layout});
                     });
  }
  context.view.Bind(TCheckField::RBKar, card, description);
  context.view.Bind(TCheckField::RBGraf, designed, description);
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  column->addWidget(MakeLabel(QStringLiteral("Styl wydruku:"), true));
  column->addWidget(description);
  column->addWidget(card);
  column->addWidget(designed);
  column->addStretch();
  return column;
}

}  // namespace

QWidget* BuildPrintPage(const TPageContext& context) {
  QWidget* page = MakePage(TPage::TabDrukowanie, QStringLiteral("Pole wydruku"));
  // Widgets go into the scrolling content, not onto the page itself; LayoutChoice's group is
  // parented there too.
  QWidget* content = ScrollingContent(page);

  auto* commands = new QHBoxLayout;
  commands->setSpacing(12);
  commands->addLayout(CommandColumn(
      context, {TCommand::GDrukujClick, TCommand::GPodgladClick, TCommand::GEksportPdfClick}));
  commands->addLayout(CommandColumn(context, {TCommand::GzapszrtfClick, TCommand::GzapiszClick,
                                              TCommand::GKopiujAllClick, TCommand::GKopiujClick}));
  commands->addLayout(SizeColumn(context));
  commands->addStretch();
  // The stretch before it pushes the layout choice to the right edge.
  commands->addLayout(LayoutChoice(content, context));

  // Made with content as parent, this layout is installed at once, and the nested command layouts
  // take their widgets onto content.
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(8);
  auto* box = new TSheetBox;
  // The box is attached to the generator before the page is returned; stretch 1 gives it the spare
  // height while the commands keep their size.
  context.generator.AttachSheetBox(box);
  layout->addWidget(box, 1);
  layout->addLayout(commands);
  return page;
}

}  // namespace ostrogar
