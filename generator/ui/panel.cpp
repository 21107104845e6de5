#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

#include "generator/app/program_info.h"
#include "generator/ui/help_topics.h"
#include "generator/ui/page_context.h"
#include "generator/ui/pages.h"
#include "generator/ui/picture_engine.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

constexpr QSize kBannerSize(426, 68);

using THandler = void (TGenerator::*)();

template <typename Button>
Button* Wire(const TPageContext& context, Button* button, const char* name, THandler handler) {
  button->setObjectName(QLatin1String(name));
  SetHelpContext(button, HelpContext(THelpTopic::Panel));
  QObject::connect(button, &Button::clicked, button,
                   [&context, handler] { (context.generator.*handler)(); });
  return button;
}

QPushButton* MakeButton(const TPageContext& context, const char* name, const QString& caption,
                        const QString& icon, THandler handler) {
  return Wire(context, new QPushButton(Icon(icon), caption), name, handler);
}

QToolButton* MakeRollButton(const TPageContext& context) {
  auto* roll = new QToolButton;
  roll->setText(QStringLiteral("Losuj cechy"));
  roll->setIcon(Icon(QStringLiteral("dice")));
  roll->setIconSize({32, 32});
  roll->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  roll->setToolTip(QStringLiteral("Losowanie wartości cech postaci"));
  roll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  roll->setMinimumWidth(roll->fontMetrics().horizontalAdvance(roll->text()) + 12);
  return Wire(context, roll, "BLosujCechy", &TGenerator::BLosujCechyClick);
}

QPushButton* MakeBanner(const TPageContext& context) {
  auto* banner = new QPushButton;
  banner->setIcon(
      QIcon(new TPictureEngine(PictureRenderings(QStringLiteral(":/pictures/banner.rgba")))));
  banner->setIconSize(kBannerSize - QSize(8, 8));
  banner->setFixedSize(kBannerSize);
  banner->setCursor(Qt::PointingHandCursor);
  banner->setToolTip(FromUtf8(kGameSite));
  banner->setFocusPolicy(Qt::NoFocus);
  return Wire(context, banner, "BitBtn5", &TGenerator::BitBtn5Click);
}

}  // namespace

QWidget* BuildPanel(const TPageContext& context) {
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("Panel1"));

  QPushButton* reset = MakeButton(context, "BitBtn1", QStringLiteral("Ustaw rasę / Resetuj Postać"),
                                  QStringLiteral("new_character"), &TGenerator::BitBtn1Click);
  reset->setToolTip(QStringLiteral("Ustalenie rasy postaci/Resetowanie programu"));
  QPushButton* about = MakeButton(context, "BitBtn4", QStringLiteral("O programie..."),
                                  QStringLiteral("about"), &TGenerator::BoprogClick);
  QPushButton* update = MakeButton(context, "BitBtn6", QStringLiteral("Aktualizacja"),
                                   QStringLiteral("update"), &TGenerator::BitBtn6Click1);
  QToolButton* roll = MakeRollButton(context);
  QPushButton* save = MakeButton(context, "BitBtn2", QStringLiteral("Zapisz"),
                                 QStringLiteral("save"), &TGenerator::BSaveClick);
  save->setToolTip(QStringLiteral("Zapis postaci do pliku OTV"));
  QPushButton* load = MakeButton(context, "BitBtn3", QStringLiteral("Wczytaj"),
                                 QStringLiteral("open"), &TGenerator::BLoadClick);
  load->setToolTip(QStringLiteral("Odczyt postaci z plku OTV"));

  auto* buttons = new QGridLayout;
  buttons->setHorizontalSpacing(2);
  buttons->setVerticalSpacing(4);
  buttons->addWidget(reset, 0, 0, 1, 2);
  buttons->addWidget(about, 1, 0);
  buttons->addWidget(update, 1, 1);
  buttons->addWidget(roll, 0, 2, 2, 1);
  buttons->addWidget(save, 0, 3);
  buttons->addWidget(load, 1, 3);

  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addLayout(buttons);
  layout->addStretch();
  layout->addWidget(MakeBanner(context));
  return panel;
}

}  // namespace ostrogar
