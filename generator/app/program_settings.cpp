#include "generator/app/program_settings.h"

#include "generator/model/conversion.h"

namespace ostrogar {
namespace {

bool OptionOn(ISettingsStore& settings, const std::string& key) {
  return settings.Read(key, "1") == "1";
}

}  // namespace

void TProgramSettings::ReadOptions() {
  ISettingsStore& settings = app_.services.settings;
  dialog_ = {OptionOn(settings, "zap"), OptionOn(settings, "pok"), OptionOn(settings, "akt")};
}

void TProgramSettings::RestoreFoldersAndLayout() {
  ISettingsStore& settings = app_.services.settings;
  folders_ = {settings.Read("zapotv", ""), settings.Read("zaptxt", ""), settings.Read("zaprtf", ""),
              settings.Read("wczyotv", "")};
  app_.sheet.SetChecked(TCheckField::RBKar, settings.Read("karta", "0") == "1");
}

void TProgramSettings::Store(int updateDay) {
  ISettingsStore& settings = app_.services.settings;
  settings.Write("x", IntToStr(app_.frame.Left()));
  settings.Write("y", IntToStr(app_.frame.Top()));
  settings.Write("zapotv", folders_.zapotv);
  settings.Write("zaptxt", folders_.zaptxt);
  settings.Write("zaprtf", folders_.zaprtf);
  settings.Write("wczyotv", folders_.wczyotv);
  settings.Write("dzien", IntToStr(updateDay));
  settings.Write("karta", app_.sheet.IsChecked(TCheckField::RBKar) ? "1" : "0");
  Flush();
}

void TProgramSettings::Ustawienia1Click() {
  app_.boundary.Run([&] {
    if (app_.services.dialogs.ShowSettingsDialog(dialog_) != TModalResult::Ok) return;
    ISettingsStore& settings = app_.services.settings;
    settings.Write("zap", dialog_.zap ? "1" : "0");
    settings.Write("pok", dialog_.pok ? "1" : "0");
    settings.Write("akt", dialog_.akt ? "1" : "0");
    Flush();
  });
}

void TProgramSettings::Flush() {
  ISettingsStore& settings = app_.services.settings;
  if (!settings.Flush()) throw TUserError("Unable to write to " + settings.Location());
}

}  // namespace ostrogar
