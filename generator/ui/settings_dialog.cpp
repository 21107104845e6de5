/*
 * Builds the settings dialog with three options: remember the program's state, show the race
 * choice at start, update automatically. Load fills the boxes from TSettingsDialogState and
 * disables the update option, with a hint, where updates are not available; Store reads the three
 * boxes back. Save accepts the dialog and Cancel rejects it.
 */
#include "generator/ui/settings_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "generator/app/help_topics.h"
#include "generator/app/updater_texts.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

// The & in a caption gives the option its Alt letter.
QCheckBox* MakeOption(const char* name, const QString& caption) {
  auto* option = new QCheckBox(caption);
  option->setObjectName(QLatin1String(name));
  return option;
}

}  // namespace

Tustaw::Tustaw(QWidget* parent)
    : TStateDialog(parent),
      remember_(MakeOption("zap", QStringLiteral("Za&pamiętuj stan programu"))),
      offerRace_(
          MakeOption("pok", QStringLiteral("P&okazuj okienko 'Wybór rasy' po starcie programu"))),
      update_(MakeOption("akt", QStringLiteral("&Włącz aktualizację automatyczną"))) {
  setObjectName(QStringLiteral("ustaw"));
  setWindowTitle(QStringLiteral("Ustawienia"));
  SetHelpContext(this, HelpContext(THelpTopic::Settings));

  auto* heading = MakeLabel(QStringLiteral("Opcje programu:"), true);
  heading->setObjectName(QStringLiteral("Label1"));
  auto* save = MakeDialogButton("Button1", QStringLiteral("&Zapisz"), QStringLiteral("save"));
  auto* cancel = MakeDialogButton("Button2", QStringLiteral("&Anuluj"), QStringLiteral("cancel"));
  save->setDefault(true);
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* options = new QVBoxLayout;
  // A left margin of 12 indents the options under their heading.
  options->setContentsMargins(12, 0, 0, 0);
  options->setSpacing(8);
  for (QCheckBox* option : {remember_, offerRace_, update_})
    options->addWidget(option);
  auto* buttons = new QHBoxLayout;
  // The stretch puts Save and Cancel on the right.
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 14, 16, 14);
  layout->setSpacing(10);
  layout->addWidget(heading);
  layout->addLayout(options);
  layout->addStretch();
  layout->addLayout(buttons);
  // The designed size, or what the layout needs where a larger font asks for more.
  setFixedSize(QSize(392, 182).expandedTo(sizeHint()));
}

void Tustaw::Load(const TSettingsDialogState& state) {
  remember_->setChecked(state.zap);
  offerRace_->setChecked(state.pok);
  update_->setChecked(state.akt);
  // Where updates are unavailable the box is disabled but keeps its loaded state, and the tooltip
  // says why; the empty QString clears a tip left by an earlier Load.
  update_->setEnabled(state.aktAvailable);
  update_->setToolTip(state.aktAvailable ? QString() : FromUtf8(kUpdatesByPackageManager));
}

// aktAvailable is not written back: only what the user can change is stored.
void Tustaw::Store(TSettingsDialogState& state) const {
  state.zap = remember_->isChecked();
  state.pok = offerRace_->isChecked();
  state.akt = update_->isChecked();
}

}  // namespace ostrogar
