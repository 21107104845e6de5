#include "generator/app/program_settings.h"

#include "generator/app/setting_keys.h"
#include "generator/model/conversion.h"

namespace ostrogar {

void TProgramSettings::ReadOptions() {
  ISettingsStore& settings = app_.services.settings;
  dialog_ = {ReadOption(settings, TSettingKey::zap), ReadOption(settings, TSettingKey::pok),
             ReadOption(settings, TSettingKey::akt)};
}

void TProgramSettings::RestoreFoldersAndLayout() {
  ISettingsStore& settings = app_.services.settings;
  folders_ = {
      ReadSetting(settings, TSettingKey::zapotv), ReadSetting(settings, TSettingKey::zaptxt),
      ReadSetting(settings, TSettingKey::zaprtf), ReadSetting(settings, TSettingKey::wczyotv)};
  app_.sheet.SetChecked(TCheckField::RBKar, ReadOption(settings, TSettingKey::karta));
}

// The place, the folders, the day and the layout are written whatever the options say: the
// options only decide whether the next start applies them.
void TProgramSettings::Store(int updateDay) {
  ISettingsStore& settings = app_.services.settings;
  WriteSetting(settings, TSettingKey::x, IntToStr(app_.frame.Left()));
  WriteSetting(settings, TSettingKey::y, IntToStr(app_.frame.Top()));
  WriteSetting(settings, TSettingKey::zapotv, folders_.zapotv);
  WriteSetting(settings, TSettingKey::zaptxt, folders_.zaptxt);
  WriteSetting(settings, TSettingKey::zaprtf, folders_.zaprtf);
  WriteSetting(settings, TSettingKey::wczyotv, folders_.wczyotv);
  WriteSetting(settings, TSettingKey::dzien, IntToStr(updateDay));
  WriteSetting(settings, TSettingKey::karta, OptionText(app_.sheet.IsChecked(TCheckField::RBKar)));
  Flush();
}

void TProgramSettings::Ustawienia1Click() {
  app_.boundary.Run([&] {
    if (app_.services.dialogs.ShowSettingsDialog(dialog_) != TModalResult::Ok) return;
    ISettingsStore& settings = app_.services.settings;
    WriteSetting(settings, TSettingKey::zap, OptionText(dialog_.zap));
    WriteSetting(settings, TSettingKey::pok, OptionText(dialog_.pok));
    WriteSetting(settings, TSettingKey::akt, OptionText(dialog_.akt));
    Flush();
  });
}

void TProgramSettings::Flush() {
  ISettingsStore& settings = app_.services.settings;
  if (!settings.Flush()) throw TUserError("Unable to write to " + settings.Location());
}

}  // namespace ostrogar
