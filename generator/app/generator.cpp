#include "generator/app/generator.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "generator/app/program_info.h"
#include "generator/model/conversion.h"
#include "generator/powers/maneuver_catalogue.h"
#include "generator/powers/maneuver_tab.h"
#include "generator/rules/character_reset.h"
#include "generator/rules/creation.h"
#include "generator/rules/personality.h"
#include "generator/rules/profession.h"
#include "generator/rules/random_roll.h"
#include "generator/rules/standard_rules.h"

namespace ostrogar {
namespace {

using T = TTraitId;
using F = TTextField;

constexpr int kNarrowScreenWidth = 800;
constexpr int kKeepDefaultPlace = -1;
constexpr int kUpdateCheckInterval = 15;

bool OptionOn(ISettingsStore& settings, const std::string& key) {
  return settings.Read(key, "1") == "1";
}

std::string FolderOf(const std::string& path) {
  return std::filesystem::path(path).parent_path().string();
}

}  // namespace

TGenerator::TGenerator(const TServices& services, IMainWindowFrame& frame,
                       TStartupArguments arguments)
    : services_(services),
      boundary_(services.messages),
      frame_(frame),
      arguments_(std::move(arguments)) {
  sheet_.AttachRules(StandardRules());
}

std::string TGenerator::ProgramFolder() const {
  return FolderOf(arguments_.programPath);
}

void TGenerator::FormCreate() {
  try {
    services_.fileTypes.Register(arguments_.programPath);
  } catch (...) {
    // The registration reports nothing; the window comes up regardless.
  }
  Report([&] { ComputeCreationState(sheet_); });
  Report([&] { LoadManeuverCatalogue(sheet_, ProgramFolder()); });
}

void TGenerator::FormShow() {
  Report([&] { RunStartActions(); });
}

void TGenerator::RunStartActions() {
  ISettingsStore& settings = services_.settings;
  settingsDialog_ = {OptionOn(settings, "zap"), OptionOn(settings, "pok"),
                     OptionOn(settings, "akt")};
  PlaceWindow();
  if (settingsDialog_.zap) {
    folders_ = {settings.Read("zapotv", ""), settings.Read("zaptxt", ""),
                settings.Read("zaprtf", ""), settings.Read("wczyotv", "")};
    printCardLayout_ = settings.Read("karta", "0") == "1";
  }
  if (settingsDialog_.akt) RunDailyUpdateCheck();
  if (!arguments_.characterFile.empty()) {
    LoadCharacterFile(arguments_.characterFile);
  } else if (settingsDialog_.pok) {
    BitBtn1Click();
  }
}

void TGenerator::PlaceWindow() {
  IMainWindowFrame& frame = frame_;
  if (services_.screen.Width() <= kNarrowScreenWidth) {
    frame.ShowMaximized();
    frame.SetPanelVisible(false);
    return;
  }
  frame.ShowNormal();
  frame.SetPanelVisible(true);
  if (!settingsDialog_.zap) return;
  const int x = StrToInt(services_.settings.Read("x", "-1"));
  if (x != kKeepDefaultPlace) frame.MoveLeftTo(x);
  const int y = StrToInt(services_.settings.Read("y", "-1"));
  if (y != kKeepDefaultPlace) frame.MoveTopTo(y);
}

// The day of the last check is kept as an unsigned 16-bit number; the difference is taken
// plainly, not around the turn of the year.
void TGenerator::RunDailyUpdateCheck() {
  const auto lastDay = static_cast<std::uint16_t>(StrToInt(services_.settings.Read("dzien", "0")));
  updateDay_ = lastDay;
  const int today = services_.clock.DayOfYear();
  if (std::abs(today - updateDay_) > kUpdateCheckInterval) {
    StartUpdater(kUpdaterTestArgument);
    updateDay_ = today;
  }
}

bool TGenerator::FormCloseQuery() {
  return services_.messages.AskYesNo(std::string(kCloseQuestion));
}

void TGenerator::FormClose() {
  Report([&] { StoreSettings(); });
  StartUpdater(kUpdaterStopArgument);
}

void TGenerator::StoreSettings() {
  ISettingsStore& settings = services_.settings;
  settings.Write("x", IntToStr(frame_.Left()));
  settings.Write("y", IntToStr(frame_.Top()));
  settings.Write("zapotv", folders_.zapotv);
  settings.Write("zaptxt", folders_.zaptxt);
  settings.Write("zaprtf", folders_.zaprtf);
  settings.Write("wczyotv", folders_.wczyotv);
  settings.Write("dzien", IntToStr(updateDay_));
  settings.Write("karta", printCardLayout_ ? "1" : "0");
  if (!settings.Flush()) throw TUserError("Unable to write to " + settings.Location());
}

void TGenerator::StartUpdater(std::string_view argument) {
  const std::string updater = (std::filesystem::path(ProgramFolder()) / kUpdaterName).string();
  services_.programs.Start(updater, {std::string(argument)}, ProgramFolder());
}

void TGenerator::LoadCharacterFile(const std::string& path) {
  services_.messages.ShowInformation("Wczytywanie postaci z pliku nie jest jeszcze dostępne:\n" +
                                     path);
}

void TGenerator::ShowNotAvailable() {
  services_.messages.ShowInformation("Ta funkcja nie jest jeszcze dostępna.");
}

void TGenerator::BitBtn1Click() {
  Report([&] {
    if (services_.dialogs.ShowRaceDialog(raceDialog_) != TModalResult::Ok) return;
    ResetCharacter(sheet_, raceDialog_);
  });
}

void TGenerator::BLosujCechyClick() {
  Report([&] { ostrogar::BLosujCechyClick(sheet_, services_.random); });
}

void TGenerator::BSaveClick() {
  ShowNotAvailable();
}

void TGenerator::BLoadClick() {
  ShowNotAvailable();
}

void TGenerator::BitBtn6Click1() {
  StartUpdater(kUpdaterTestArgument);
  services_.messages.ShowInformation(
      "Program aktualizujący został uruchomiony\n"
      "Jeśli nowa aktualizacja będzie dostępna bieżąca aplikacja zostanie zakończona");
}

void TGenerator::BoprogClick() {
  services_.dialogs.ShowAboutDialog();
}

void TGenerator::BitBtn5Click() {
  services_.urls.Open(std::string(kGameSite));
}

void TGenerator::Ustawienia1Click() {
  Report([&] {
    if (services_.dialogs.ShowSettingsDialog(settingsDialog_) != TModalResult::Ok) return;
    ISettingsStore& settings = services_.settings;
    settings.Write("zap", settingsDialog_.zap ? "1" : "0");
    settings.Write("pok", settingsDialog_.pok ? "1" : "0");
    settings.Write("akt", settingsDialog_.akt ? "1" : "0");
    if (!settings.Flush()) throw TUserError("Unable to write to " + settings.Location());
  });
}

void TGenerator::Wyjcie1Click() {
  frame_.RequestClose();
}

void TGenerator::Pomoc2Click() {
  services_.help.ShowContents();
}

void TGenerator::HelpRequested(int contextNumber) {
  services_.help.ShowTopic(contextNumber);
}

void TGenerator::Label6Click() {
  services_.urls.Open("mailto:" + std::string(kAuthorMail));
}

void TGenerator::Label10Click() {
  services_.urls.Open(std::string(kProgramSite));
}

void TGenerator::Label9Click() {
  services_.urls.Open(std::string(kGameSite));
}

void TGenerator::StepTrait(TTraitId id, TStepDirection step) {
  Report([&] { sheet_.StepTrait(id, step); });
}

void TGenerator::ReleaseSpinner(TTraitId spinner) {
  Report([&] { sheet_.ReleaseSpinner(spinner); });
}

void TGenerator::EditText(TTextField field, std::string_view text) {
  Report([&] { sheet_.SetText(field, text); });
}

void TGenerator::EditSlotName(TTraitId slot, std::string_view name) {
  sheet_.SetSlotName(slot, name);
}

void TGenerator::EditLines(TLinesField field, std::vector<std::string> lines) {
  sheet_.SetLines(field, std::move(lines));
}

void TGenerator::CProfesjaClick(bool checked) {
  sheet_.SetChecked(TCheckField::CProfesja, checked);
  ostrogar::CProfesjaClick(sheet_);
}

void TGenerator::CDolaczClick(bool checked) {
  sheet_.SetChecked(TCheckField::CDolacz, checked);
}

void TGenerator::MoveSlider(TSliderField slider, int position) {
  Report([&] { sheet_.SetSliderPosition(slider, position); });
}

void TGenerator::PageShown(TPage page) {
  Report([&] {
    if (page == TPage::TabInfo) SOS1Change(sheet_);
    if (page == TPage::TabManewry) TabManewryShow(sheet_);
    if (page == TPage::TabMagia) RecolourSpells(sheet_);
  });
}

void TGenerator::ManeuverClickCheck(TManeuverListId list, std::size_t item, bool checked) {
  Report([&] { ostrogar::ManeuverClickCheck(sheet_, list, item, checked); });
}

void TGenerator::AddPower(TPowerKind kind) {
  ostrogar::AddPower(sheet_, kind);
}

void TGenerator::RemovePower(TPowerKind kind, std::optional<std::size_t> selected) {
  if (selected) ostrogar::RemovePower(sheet_, kind, *selected);
}

void TGenerator::PrintLayoutClick(bool cardLayout) {
  printCardLayout_ = cardLayout;
}

void TGenerator::ZCClick(bool checked) {
  sheet_.SetChecked(TCheckField::ZC, checked);
  RecolourSpells(sheet_);
}

}  // namespace ostrogar
