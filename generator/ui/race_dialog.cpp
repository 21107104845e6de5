#include "generator/ui/race_dialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "desktop/cp1250_validator.h"
#include "generator/app/help_topics.h"
#include "generator/rules/race_templates.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

QComboBox* MakeRaceBox() {
  auto* races = new QComboBox;
  races->setObjectName(QStringLiteral("wrasy"));
  races->setEditable(true);
  races->setInsertPolicy(QComboBox::NoInsert);
  races->setCompleter(nullptr);  // a typed text stays exactly as typed
  races->lineEdit()->setValidator(new otv::TCp1250Validator(races));
  for (int i = 0; i < kRaceEntryCount; ++i)
    races->addItem(FromUtf8(RaceEntry(i)));
  // At least as wide as designed; wider where the font asks for more.
  races->setMinimumWidth(265);
  races->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  races->setMaxVisibleItems(kRaceEntryCount);
  // The list that drops down is as wide as its longest entry, whatever the box's own width.
  int widest = 0;
  for (int i = 0; i < races->count(); ++i)
    widest = std::max(widest, races->fontMetrics().horizontalAdvance(races->itemText(i)));
  races->view()->setMinimumWidth(widest + 32);
  return races;
}

}  // namespace

TFrasa::TFrasa(QWidget* parent)
    : TStateDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      races_(MakeRaceBox()),
      allowAbove4_(new QCheckBox(QStringLiteral("&Zezwalaj na wartości powyżej 4"))) {
  setObjectName(QStringLiteral("Frasa"));
  setWindowTitle(QStringLiteral("Wybór Rasy"));
  SetHelpContext(this, HelpContext(THelpTopic::Race));
  allowAbove4_->setObjectName(QStringLiteral("CZezwalaj"));

  auto* title = new QLabel(QStringLiteral("&Wybierz rasę swojego bohatera"));
  title->setObjectName(QStringLiteral("Label1"));
  title->setAlignment(Qt::AlignCenter);
  title->setBuddy(races_);
  // The edit inside the box is what the keyboard is in while a race is typed.
  races_->lineEdit()->setAccessibleName(QString(title->text()).remove(u'&'));
  auto* ok = MakeDialogButton("BitBtn1", QStringLiteral("&OK"), QStringLiteral("ok"));
  auto* cancel = MakeDialogButton("BitBtn2", QStringLiteral("&Anuluj"), QStringLiteral("cancel"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 14, 16, 14);
  layout->setSpacing(10);
  layout->addWidget(title);
  layout->addWidget(races_, 0, Qt::AlignHCenter);
  layout->addWidget(allowAbove4_, 0, Qt::AlignHCenter);
  layout->addStretch();
  layout->addLayout(buttons);
  // The designed size, or what the layout needs where a larger font asks for more.
  setFixedSize(QSize(298, 160).expandedTo(sizeHint()));

  Load(TRaceDialogState{});
}

void TFrasa::BeforeShowing() {
  // Over the middle of the main window, also at start while the window is still being placed.
  if (const QWidget* owner = parentWidget()) {
    move(owner->geometry().center() - rect().center());
  }
  races_->setFocus();
}

void TFrasa::Load(const TRaceDialogState& state) {
  races_->setCurrentIndex(state.itemIndex);
  races_->setEditText(FromUtf8(state.text));
  allowAbove4_->setChecked(state.CZezwalaj);
}

// An entry counts as chosen only while the box still shows exactly its text.
void TFrasa::Store(TRaceDialogState& state) const {
  const QString text = races_->currentText();
  state.itemIndex = races_->findText(text, Qt::MatchExactly);
  state.text = ToUtf8(text);
  state.CZezwalaj = allowAbove4_->isChecked();
}

}  // namespace ostrogar
