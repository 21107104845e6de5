#include "generator/ui/about_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "generator/app/generator.h"
#include "generator/app/program_info.h"
#include "generator/ui/link_label.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

TLinkLabel* MakeLink(const char* name, const QString& text) {
  auto* link = new TLinkLabel(text);
  link->setObjectName(QLatin1String(name));
  return link;
}

QTextEdit* MakeMemo() {
  auto* memo = new QTextEdit;
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setReadOnly(true);
  memo->setFrameShape(QFrame::NoFrame);
  QPalette background = memo->palette();
  background.setColor(QPalette::Base, background.color(QPalette::Window));
  memo->setPalette(background);
  memo->viewport()->setCursor(Qt::ArrowCursor);
  memo->setTextInteractionFlags(Qt::NoTextInteraction);
  memo->setFocusPolicy(Qt::NoFocus);
  memo->setHtml(QStringLiteral(
      "<p align=center>Generator postaci<br>do gry fabularnej<br><b>Ostrogar: Tarvenia</b></p>"
      "<p align=center>Pomaga stworzyć bohatera<br>zgodnie z zasadami gry.</p>"
      "<p align=center>Uwagi i pomysły prosimy<br>przesyłać na adres autora.</p>"
      "<p align=center>Dobrej zabawy!</p>"));
  return memo;
}

}  // namespace

TFoprog::TFoprog(TGenerator& generator, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("Foprog"));
  setWindowTitle(QStringLiteral("O programie"));

  auto* ok = new QPushButton(Icon(QStringLiteral("ok")), QStringLiteral("OK"));
  ok->setObjectName(QStringLiteral("BitBtn1"));
  ok->setDefault(true);
  ok->setMinimumWidth(88);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* right = new QVBoxLayout;
  right->addWidget(MakeMemo(), 1);
  right->addWidget(ok, 0, Qt::AlignRight);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(14);
  layout->addWidget(MakeFacts(generator));
  layout->addLayout(right, 1);
  setFixedSize(414, 236);
  ok->setFocus();  // Enter closes the box rather than following the first link
}

QWidget* TFoprog::MakeFacts(TGenerator& generator) {
  auto* mail = MakeLink("Label6", FromUtf8(kAuthorMail));
  auto* programSite = MakeLink("Label10", FromUtf8(kProgramSiteCaption));
  auto* gameSite = MakeLink("Label9", FromUtf8(kGameSiteCaption));
  programSite->setToolTip(FromUtf8(kProgramSite));
  gameSite->setToolTip(FromUtf8(kGameSite));
  connect(mail, &TLinkLabel::clicked, this, [&generator] { generator.Label6Click(); });
  connect(programSite, &TLinkLabel::clicked, this, [&generator] { generator.Label10Click(); });
  connect(gameSite, &TLinkLabel::clicked, this, [&generator] { generator.Label9Click(); });

  auto* facts = new QWidget;
  auto* column = new QVBoxLayout(facts);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  column->addWidget(MakeLabel(QStringLiteral("Program")));
  column->addWidget(MakeLabel(QStringLiteral("Ostrogar: Tarvenia"), true));
  column->addWidget(MakeLabel(QStringLiteral("Kadrelin"), true));
  column->addWidget(MakeLabel(QStringLiteral("Wersja: 2.5")));
  column->addSpacing(8);
  column->addWidget(MakeLabel(QStringLiteral("Autor:")));
  column->addWidget(MakeLabel(FromUtf8(kAuthorName), true));
  column->addWidget(mail);
  column->addSpacing(8);
  column->addWidget(MakeLabel(QStringLiteral("WWW"), true));
  column->addWidget(programSite);
  column->addWidget(gameSite);
  column->addStretch();
  return facts;
}

}  // namespace ostrogar
