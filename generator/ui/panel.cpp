/*
 * Builds the button panel at the bottom of the window. On the left is a grid of command buttons,
 * with the roll button spanning both rows; a stretch then pushes the banner button to the right.
 * Each button takes its caption, icon and action from the panel's command controls and runs its
 * command in the generator.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

#include "common/program_info.h"
#include "generator/ui/command_widgets.h"
#include "generator/ui/page_context.h"
#include "generator/ui/pages.h"
#include "generator/ui/picture_engine.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

// The banner's designed size in pixels; its picture is drawn 8 pixels smaller each way, leaving
// room for the button frame.
constexpr QSize kBannerSize(426, 68);

QPushButton* MakeButton(const TPageContext& context, TCommand command) {
  return MakeCommandButton(TControlPlace::Panel, command, context.generator);
}

QToolButton* MakeRollButton(const TPageContext& context) {
  const TCommandControl& control = ControlOf(TControlPlace::Panel, TCommand::BLosujCechyClick);
  auto* roll = new QToolButton;
  roll->setText(FromUtf8(control.caption));
  roll->setIcon(Icon(FromUtf8(control.icon)));
  roll->setIconSize({32, 32});
  roll->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // Expanding vertically lets the button fill both grid rows it spans.
  roll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  // The caption's width plus 12 pixels keeps the text under the icon from being clipped.
  roll->setMinimumWidth(roll->fontMetrics().horizontalAdvance(roll->text()) + 12);
  WireCommand(roll, control, context.generator);
  return roll;
}

QPushButton* MakeBanner(const TPageContext& context) {
  auto* banner = new QPushButton;
  banner->setIcon(
      QIcon(new TPictureEngine(PictureRenderings(QStringLiteral(":/pictures/banner.rgba")))));
  banner->setIconSize(kBannerSize - QSize(8, 8));
  // The designed size, or more where a larger font widens the button's margins.
  banner->setFixedSize(kBannerSize.expandedTo(banner->minimumSizeHint()));
  banner->setCursor(Qt::PointingHandCursor);
  // A click on the banner leaves keyboard focus where it was.
  banner->setFocusPolicy(Qt::NoFocus);
  WireCommand(banner, ControlOf(TControlPlace::Panel, TCommand::BitBtn5Click), context.generator);
  // Named by the site it opens, whose address is its hint.
  banner->setToolTip(FromUtf8(kGameSite));
  return banner;
}

}  // namespace

QWidget* BuildPanel(const TPageContext& context) {
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("Panel1"));

  auto* buttons = new QGridLayout;
  buttons->setHorizontalSpacing(2);
  buttons->setVerticalSpacing(4);
  // Layout: row 0 holds one button across columns 0 and 1, row 1 holds two, column 2 is the roll
  // button, and column 3 holds save over load.
  buttons->addWidget(MakeButton(context, TCommand::BitBtn1Click), 0, 0, 1, 2);
  buttons->addWidget(MakeButton(context, TCommand::BoprogClick), 1, 0);
  buttons->addWidget(MakeButton(context, TCommand::BitBtn6Click1), 1, 1);
  buttons->addWidget(MakeRollButton(context), 0, 2, 2, 1);
  buttons->addWidget(MakeButton(context, TCommand::BSaveClick), 0, 3);
  buttons->addWidget(MakeButton(context, TCommand::BLoadClick), 1, 3);

  auto* layout = new QHBoxLayout(panel);
  // No margins, since the panel's placement in the window supplies the spacing.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addLayout(buttons);
  // The stretch holds the buttons left and the banner right at any window width.
  layout->addStretch();
  layout->addWidget(MakeBanner(context));
  return panel;
}

}  // namespace ostrogar
