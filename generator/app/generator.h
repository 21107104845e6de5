#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/app/error_boundary.h"
#include "generator/model/character_sheet.h"
#include "generator/platform/main_window_frame.h"
#include "generator/platform/services.h"
#include "generator/powers/power_lists.h"

namespace ostrogar {

struct TStartupArguments {
  std::string programPath;    // absolute path of the running program file
  std::string characterFile;  // the first command-line argument; empty when there is none
};

// Folders the four file dialogs open in, as the settings remember them.
struct TDialogFolders {
  std::string zapotv;
  std::string zaptxt;
  std::string zaprtf;
  std::string wczyotv;
};

// The core of the main window: it owns the character sheet and the state of the three dialogs,
// and each of its operations is the handler of one event of the window. A failure inside an
// operation is shown as one message and the program goes on.
class TGenerator {
 public:
  TGenerator(const TServices& services, IMainWindowFrame& frame, TStartupArguments arguments);

  TCharacterSheet& Sheet() { return sheet_; }
  const TCharacterSheet& Sheet() const { return sheet_; }
  const TRaceDialogState& RaceDialogState() const { return raceDialog_; }
  const TSettingsDialogState& SettingsDialogState() const { return settingsDialog_; }
  const TDialogFolders& DialogFolders() const { return folders_; }
  bool PrintCardLayout() const { return printCardLayout_; }
  int RememberedUpdateDay() const { return updateDay_; }

  // Life cycle of the main window.
  void FormCreate();
  void FormShow();
  bool FormCloseQuery();  // false when the user does not want to leave
  void FormClose();

  // Panel buttons and the menu items that stand for them.
  void BitBtn1Click();
  void NowaPosta1Click() { BitBtn1Click(); }
  void BLosujCechyClick();
  void LosujCechy1Click() { BLosujCechyClick(); }
  void BSaveClick();
  void ZapiszPosta1Click() { BSaveClick(); }
  void BLoadClick();
  void WczytajPosta1Click() { BLoadClick(); }
  void BitBtn6Click1();
  void Aktualizuj1Click() { BitBtn6Click1(); }
  void BoprogClick();
  void Oprogramie1Click() { BoprogClick(); }
  void BitBtn5Click();
  void Ustawienia1Click();
  void Wyjcie1Click();
  void Pomoc2Click();
  void HelpRequested(int contextNumber);

  // Links of the about box.
  void Label6Click();
  void Label10Click();
  void Label9Click();

  // Controls of the sheet.
  void StepTrait(TTraitId id, TStepDirection step);
  void ReleaseSpinner(TTraitId spinner);
  void EditText(TTextField field, std::string_view text);
  void EditSlotName(TTraitId slot, std::string_view name);
  void EditLines(TLinesField field, std::vector<std::string> lines);
  void CProfesjaClick(bool checked);  // a click, and the focus leaving the box
  void CDolaczClick(bool checked);
  void MoveSlider(TSliderField slider, int position);
  void PageShown(TPage page);
  void ManeuverClickCheck(TManeuverListId list, std::size_t item, bool checked);
  void AddPower(TPowerKind kind);  // the "+" button, or Enter in the picker
  void RemovePower(TPowerKind kind, std::optional<std::size_t> selected);  // "-", or Delete
  void ZCClick(bool checked);
  void PrintLayoutClick(bool cardLayout);  // RBKar (true) or RBPod chosen

 private:
  template <typename Handler>
  void Report(Handler&& handler) {
    boundary_.Run(std::forward<Handler>(handler));
  }
  void RunStartActions();
  void PlaceWindow();
  void RunDailyUpdateCheck();
  void StoreSettings();
  void StartUpdater(std::string_view argument);
  void LoadCharacterFile(const std::string& path);
  void ShowNotAvailable();
  std::string ProgramFolder() const;

  TServices services_;
  TErrorBoundary boundary_;
  IMainWindowFrame& frame_;
  TStartupArguments arguments_;
  TCharacterSheet sheet_;
  TRaceDialogState raceDialog_;
  TSettingsDialogState settingsDialog_;
  TDialogFolders folders_;
  bool printCardLayout_ = false;
  int updateDay_ = 0;
};

}  // namespace ostrogar
