/*
 * Builds the about dialog from a TAboutBoxContent. The constructor makes the memo and OK button on
 * the right, and MakeFacts makes the left column of labels and links. The dialog is then fixed at
 * the larger of the designed size and the layout's hint. The links run the content's open
 * callbacks. The memo is sized so its whole text shows without being cut off.
 */
#include "desktop/about_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>

#include "desktop/labels.h"
#include "desktop/link_label.h"

namespace otv {
namespace {

// The text cursor of an editable memo stands beside the longest line.
constexpr int kCursorRoom = 2;

// The label is returned unparented; adding it to a layout gives it its owner. `owner` is the
// connection's context, so the connection ends with it.
TLinkLabel* MakeLink(const TAboutLink& link, bool addressAsHint, QObject* owner) {
  auto* label = new TLinkLabel(link.caption);
  label->setObjectName(QLatin1String(link.objectName));
  if (addressAsHint) label->setToolTip(link.address);
  // The callback is captured by copy, so it does not depend on `content` outliving the dialog. An
  // empty callback does nothing.
  QObject::connect(label, &TLinkLabel::clicked, owner, [open = link.open] {
    if (open) open();
  });
  return label;
}

QTextEdit* MakeMemo(const TAboutBoxContent& content) {
  auto* memo = new QTextEdit;
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setFrameShape(QFrame::NoFrame);
  QPalette background = memo->palette();
  // The memo takes the window's background colour and so blends into the dialog.
  background.setColor(QPalette::Base, background.color(QPalette::Window));
  memo->setPalette(background);
  memo->setHtml(content.memoHtml);
  memo->setReadOnly(content.memoReadOnly);
  memo->setAccessibleName(QStringLiteral("Opis programu"));
  // Room for every line of the text at the current font, so that none of it is cut off.
  QTextDocument* text = memo->document();
  // Width -1 turns wrapping off, so idealWidth is the widest line. Setting the width to it then
  // gives the height of that layout.
  text->setTextWidth(-1);  // the lines as the text breaks them
  const qreal width = text->idealWidth();
  text->setTextWidth(width);
  const int frame = 2 * memo->frameWidth();
  // For example, an ideal width of 300.2 with no frame gives 301 + 0 + 2 = 303.
  memo->setMinimumSize(qCeil(width) + frame + kCursorRoom, qCeil(text->size().height()) + frame);
  return memo;
}

Qt::WindowFlags FlagsOf(const TAboutBoxContent& content) {
  // Without closeBox the title bar gets only a title: CustomizeWindowHint drops the default
  // buttons and none are added back.
  if (content.closeBox) {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
  }
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

}  // namespace

TAboutBox::TAboutBox(const TAboutBoxContent& content, QWidget* parent)
    : QDialog(parent, FlagsOf(content)) {
  setObjectName(QStringLiteral("Foprog"));
  setWindowTitle(QStringLiteral("O programie"));

  auto* ok = new QPushButton(content.okIcon, QStringLiteral("&OK"));
  ok->setObjectName(QStringLiteral("BitBtn1"));
  ok->setDefault(true);
  ok->setMinimumWidth(88);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* right = new QVBoxLayout;
  right->addWidget(MakeMemo(content), 1);
  right->addWidget(ok, 0, Qt::AlignRight);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(14);
  layout->addWidget(MakeFacts(content));
  layout->addLayout(right, 1);
  // The designed size, or what the layout needs where a larger font asks for more.
  setFixedSize(content.size.expandedTo(sizeHint()));
  ok->setFocus();  // Enter or Space closes the box rather than following the first link
}

QWidget* TAboutBox::MakeFacts(const TAboutBoxContent& content) {
  auto* facts = new QWidget;
  auto* column = new QVBoxLayout(facts);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  column->addWidget(MakeLabel(QStringLiteral("Program")));
  for (const TAboutLabel& line : content.product) {
    QLabel* label = MakeLabel(line.text, true);
    label->setObjectName(QLatin1String(line.objectName));
    column->addWidget(label);
  }
  column->addWidget(MakeLabel(content.version));
  column->addSpacing(8);
  column->addWidget(MakeLabel(QStringLiteral("Autor:")));
  column->addWidget(MakeLabel(content.author, true));
  // The mail link shows no address as its hint; the two site links below do.
  column->addWidget(MakeLink(content.mail, false, this));
  column->addSpacing(8);
  column->addWidget(MakeLabel(QStringLiteral("WWW"), true));
  column->addWidget(MakeLink(content.programSite, true, this));
  column->addWidget(MakeLink(content.gameSite, true, this));
  // The stretch keeps the facts packed at the top of the column.
  column->addStretch();
  return facts;
}

}  // namespace otv
