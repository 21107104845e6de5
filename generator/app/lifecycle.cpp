#include "generator/app/lifecycle.h"

#include <string_view>

#include "generator/storage/setting_keys.h"
#include "generator/app/window_place.h"
#include "generator/model/conversion.h"
#include "generator/powers/maneuver_catalogue.h"
#include "generator/rules/creation.h"
#include "common/path_text.h"

namespace ostrogar {
namespace {

constexpr int kNarrowScreenWidth = 800;
constexpr int kKeepDefault = -1;
constexpr std::string_view kCloseQuestion = "Czy chcesz zakończyć program?";

}  // namespace

void TLifecycle::FormCreate() {
  app_.boundary.Run([&] { ComputeCreationState(app_.sheet); });
  app_.boundary.Run([&] { LoadManeuverCatalogue(app_.sheet, app_.ProgramFolder()); });
}

// Runs once the window has been painted: the file type's registration (which starts programs
// and syncs files on the very first start) never delays the first sight of the window.
void TLifecycle::FormShow() {
  // A failing registration reports nothing; the program works regardless.
  try {
    app_.services.fileTypes.Register(otv::Utf8FromPath(app_.arguments.programPath));
  } catch (...) {
  }
  app_.boundary.Run([&] { RunStartActions(); });
  app_.DocumentChanged();
}

void TLifecycle::RunStartActions() {
  settings_.ReadOptions(updater_.Present());
  PlaceWindow();
  const TSettingsDialogState& options = settings_.DialogState();
  if (options.zap) settings_.RestoreFoldersAndLayout();
  if (options.akt) updater_.RunDailyCheck();
  files_.Recent().Attach(app_.services.settings);
  recovery_.CheckFolderAtStart();
  if (!app_.arguments.characterFile.empty()) {
    files_.LoadAtStartup(app_.arguments.characterFile);
  } else if (recovery_.OfferAtStart()) {
    // The restored character takes the place of a new one.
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
  ISettingsStore& settings = app_.services.settings;
  const TArea shown = frame.Place();
  TArea place = shown;
  const int x = StrToInt(ReadSetting(settings, TSettingKey::x));
  if (x != kKeepDefault) place.x = x;
  const int y = StrToInt(ReadSetting(settings, TSettingKey::y));
  if (y != kKeepDefault) place.y = y;
  const int width = StrToInt(ReadSetting(settings, TSettingKey::w));
  if (width > 0) place.width = width;
  const int height = StrToInt(ReadSetting(settings, TSettingKey::h));
  if (height > 0) place.height = height;
  place = OntoScreen(place, app_.services.screen.AvailableAreas());
  if (place != shown) frame.SetPlace(place);
}

// With unsaved changes the player may save them, let them go or stay; without, the program
// asks whether to leave. A question that fails keeps the window open: nothing is lost unasked.
bool TLifecycle::FormCloseQuery() {
  bool leave = false;
  app_.boundary.Run([&] {
    leave = app_.document.Modified() ? files_.MayDiscard(TDiscardReason::Close)
                                     : app_.services.messages.AskYesNo(std::string(kCloseQuestion));
  });
  app_.DocumentChanged();
  return leave;
}

// A settings file that cannot be written is reported and never keeps the program from closing.
void TLifecycle::FormClose() {
  app_.boundary.Run([&] { settings_.Store(updater_.RememberedDay()); });
  recovery_.Close();
  updater_.StartAtClose();
}

}  // namespace ostrogar
