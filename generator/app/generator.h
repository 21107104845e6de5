#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/app/app_context.h"
#include "generator/app/character_files.h"
#include "generator/app/lifecycle.h"
#include "generator/app/print_commands.h"
#include "generator/app/program_settings.h"
#include "generator/app/sheet_editing.h"
#include "generator/app/shell_commands.h"
#include "generator/app/updater.h"

namespace ostrogar {

// The core of the main window. It owns the character and the components that handle the
// window's events; each operation below is the handler of one event and is carried out by the
// component whose job it is. A failure inside an operation is shown as one message and the
// program goes on.
class TGenerator {
 public:
  TGenerator(const TServices& services, IMainWindowFrame& frame, TStartupArguments arguments);

  TCharacterSheet& Sheet() { return app_.sheet; }
  const TCharacterSheet& Sheet() const { return app_.sheet; }
  const TRaceDialogState& RaceDialogState() const { return shell_.RaceDialogState(); }
  const TSettingsDialogState& SettingsDialogState() const { return settings_.DialogState(); }
  const TDialogFolders& DialogFolders() const { return settings_.Folders(); }
  bool PrintCardLayout() const { return print_.CardLayout(); }
  int RememberedUpdateDay() const { return updater_.RememberedDay(); }
  THistory& History() { return app_.history; }

  TCharacterFiles& Files() { return files_; }
  TPrintCommands& Print() { return print_; }
  TSheetEditing& Editing() { return editing_; }

  // Life cycle of the main window.
  void FormCreate() { lifecycle_.FormCreate(); }
  void FormShow() { lifecycle_.FormShow(); }
  bool FormCloseQuery() { return lifecycle_.FormCloseQuery(); }
  void FormClose() { lifecycle_.FormClose(); }

  // Panel buttons and the menu items that stand for them.
  void BitBtn1Click() { shell_.BitBtn1Click(); }
  void NowaPosta1Click() { BitBtn1Click(); }
  void BLosujCechyClick() { shell_.BLosujCechyClick(); }
  void LosujCechy1Click() { BLosujCechyClick(); }
  void BSaveClick() { files_.BSaveClick(); }
  void ZapiszPosta1Click() { BSaveClick(); }
  void BLoadClick() { files_.BLoadClick(); }
  void WczytajPosta1Click() { BLoadClick(); }
  void FileDropped(const std::filesystem::path& path) { files_.LoadDropped(path); }
  void BitBtn6Click1() { updater_.BitBtn6Click1(); }
  void Aktualizuj1Click() { BitBtn6Click1(); }
  void BoprogClick() { shell_.BoprogClick(); }
  void Oprogramie1Click() { BoprogClick(); }
  void BitBtn5Click() { shell_.BitBtn5Click(); }
  void Ustawienia1Click() { settings_.Ustawienia1Click(); }
  void Wyjcie1Click() { shell_.Wyjcie1Click(); }
  void Pomoc2Click() { shell_.Pomoc2Click(); }
  void HelpRequested(int contextNumber) { shell_.HelpRequested(contextNumber); }

  // The menu "Edycja": back to the character before the last action, and forward again.
  void Cofnij1Click();
  void Ponow1Click();

  // Links of the about box.
  void Label6Click() { shell_.Label6Click(); }
  void Label10Click() { shell_.Label10Click(); }
  void Label9Click() { shell_.Label9Click(); }

  // Controls of the sheet.
  void StepTrait(TTraitId id, TStepDirection step) { editing_.StepTrait(id, step); }
  void ReleaseSpinner(TTraitId spinner) { editing_.ReleaseSpinner(spinner); }
  void StepByKey(TTraitId id, TStepDirection step) { editing_.StepByKey(id, step); }
  void EditText(TTextField field, std::string_view text) { editing_.EditText(field, text); }
  void EditSlotName(TTraitId slot, std::string_view name) { editing_.EditSlotName(slot, name); }
  void EditingLeft() { app_.history.EndRun(); }  // the focus left a text box
  void EditLines(TLinesField field, std::vector<std::string> lines) {
    editing_.EditLines(field, std::move(lines));
  }
  void CProfesjaClick(bool checked) { editing_.CProfesjaClick(checked); }
  void CDolaczClick(bool checked) { editing_.CDolaczClick(checked); }
  void MoveSlider(TSliderField slider, int position) { editing_.MoveSlider(slider, position); }
  void PageShown(TPage page) {
    editing_.PageShown(page);
    if (page == TPage::TabDrukowanie) print_.TabDrukowanieShow();
  }
  void ManeuverClickCheck(TManeuverListId list, std::size_t item, bool checked) {
    editing_.ManeuverClickCheck(list, item, checked);
  }
  void AddPower(TPowerKind kind) { editing_.AddPower(kind); }
  void RemovePower(TPowerKind kind, std::optional<std::size_t> selected) {
    editing_.RemovePower(kind, selected);
  }
  void ZCClick(bool checked) { editing_.ZCClick(checked); }
  void PrintLayoutClick(bool cardLayout) { print_.PrintLayoutClick(cardLayout); }

 private:
  void Restore(std::optional<TSheetState> state);

  TAppContext app_;
  TProgramSettings settings_{app_};
  TUpdater updater_{app_};
  TCharacterFiles files_{app_, settings_.Folders()};
  TPrintCommands print_{app_, settings_.Folders()};
  TSheetEditing editing_{app_};
  TShellCommands shell_{app_};
  TLifecycle lifecycle_{app_, settings_, updater_, files_, shell_};
};

}  // namespace ostrogar
