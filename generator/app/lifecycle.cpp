#include "generator/app/lifecycle.h"

#include "generator/app/program_info.h"
#include "generator/app/setting_keys.h"
#include "generator/model/conversion.h"
#include "generator/powers/maneuver_catalogue.h"
#include "generator/rules/creation.h"

namespace ostrogar {
namespace {

constexpr int kNarrowScreenWidth = 800;
constexpr int kKeepDefaultPlace = -1;

}  // namespace

void TLifecycle::FormCreate() {
  // A failing registration reports nothing; the window comes up regardless.
  try {
    app_.services.fileTypes.Register(app_.arguments.programPath.string());
  } catch (...) {
  }
  app_.boundary.Run([&] { ComputeCreationState(app_.sheet); });
  app_.boundary.Run([&] { LoadManeuverCatalogue(app_.sheet, app_.ProgramFolder().string()); });
}

void TLifecycle::FormShow() {
  app_.boundary.Run([&] { RunStartActions(); });
}

void TLifecycle::RunStartActions() {
  settings_.ReadOptions();
  PlaceWindow();
  const TSettingsDialogState& options = settings_.DialogState();
  if (options.zap) settings_.RestoreFoldersAndLayout();
  if (options.akt) updater_.RunDailyCheck();
  if (!app_.arguments.characterFile.empty()) {
    files_.LoadAtStartup(app_.arguments.characterFile);
  } else if (options.pok) {
    runCommand_(TCommand::BitBtn1Click);
  }
}

void TLifecycle::PlaceWindow() {
  IMainWindowFrame& frame = app_.frame;
  if (app_.services.screen.Width() <= kNarrowScreenWidth) {
    frame.ShowMaximized();
    frame.SetPanelVisible(false);
    return;
  }
  frame.ShowNormal();
  frame.SetPanelVisible(true);
  if (!settings_.DialogState().zap) return;
  const int x = StrToInt(ReadSetting(app_.services.settings, TSettingKey::x));
  if (x != kKeepDefaultPlace) frame.MoveLeftTo(x);
  const int y = StrToInt(ReadSetting(app_.services.settings, TSettingKey::y));
  if (y != kKeepDefaultPlace) frame.MoveTopTo(y);
}

bool TLifecycle::FormCloseQuery() {
  bool leave = true;
  app_.boundary.Run([&] { leave = app_.services.messages.AskYesNo(std::string(kCloseQuestion)); });
  return leave;
}

// A settings file that cannot be written is reported and never keeps the program from closing.
void TLifecycle::FormClose() {
  app_.boundary.Run([&] { settings_.Store(updater_.RememberedDay()); });
  updater_.StartAtClose();
}

}  // namespace ostrogar
