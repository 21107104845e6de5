/*
 * Reads and writes the program's settings through the settings store: the dialog options at start,
 * then the dialog folders and print layout; on close, the window place, folders, update day and
 * layout. Both writing paths end in Flush, which turns a failed flush into a TUserError naming the
 * file and the store's reason.
 */
#include "generator/app/program_settings.h"

#include "common/leftover_files.h"
#include "common/path_text.h"
#include "common/user_error.h"
#include "generator/storage/setting_keys.h"
#include "generator/model/conversion.h"

namespace ostrogar {

std::string SettingsFailure(const ISettingsStore& settings) {
  return "Nie można zapisać ustawień w pliku \u201e" + otv::PathForMessage(otv::PathFromUtf8(settings.Location())) +
         "\u201d: " + settings.FailureReason() + ".";
}

void TProgramSettings::ReadOptions(bool updaterPresent) {
  ISettingsStore& settings = app_.services.settings;
  // Without an updater the akt option is not even read and stays off; the last field records
  // whether the updater is present.
  dialog_ = {ReadOption(settings, TSettingKey::zap), ReadOption(settings, TSettingKey::pok),
             updaterPresent && ReadOption(settings, TSettingKey::akt), updaterPresent};
}

void TProgramSettings::RestoreFoldersAndLayout() {
  ISettingsStore& settings = app_.services.settings;
  for (const TSettingKeyInfo& info : kSettingKeys) {
    if (!info.dialogFolder) continue;
    folders_.Set(info.key, ReadSetting(settings, info.key));
    // Leftovers are cleared only in folders that were remembered; an empty setting is skipped.
    if (!folders_.Of(info.key).empty()) otv::RemoveLeftoversOnce(otv::PathFromUtf8(folders_.Of(info.key)));
  }
  const bool designed = ReadOption(settings, TSettingKey::graficzna);
  // The designed layout wins: the card box is ticked only when the designed one is not, so at most
  // one of the two is on.
  app_.sheet.SetChecked(TCheckField::RBKar, !designed && ReadOption(settings, TSettingKey::karta));
  app_.sheet.SetChecked(TCheckField::RBGraf, designed);
}

// The place, the folders, the day and the layout are written whatever the options say: the
// options only decide whether the next start applies them.
void TProgramSettings::Store(int updateDay) {
  ISettingsStore& settings = app_.services.settings;
  const TArea place = app_.frame.Place();
  WriteSetting(settings, TSettingKey::x, IntToStr(place.x));
  WriteSetting(settings, TSettingKey::y, IntToStr(place.y));
  for (const TSettingKeyInfo& info : kSettingKeys) {
    if (info.dialogFolder) WriteSetting(settings, info.key, folders_.Of(info.key));
  }
  WriteSetting(settings, TSettingKey::dzien, IntToStr(updateDay));
  WriteSetting(settings, TSettingKey::karta, OptionText(app_.sheet.IsChecked(TCheckField::RBKar)));
  WriteSetting(settings, TSettingKey::graficzna,
               OptionText(app_.sheet.IsChecked(TCheckField::RBGraf)));
  WriteSetting(settings, TSettingKey::w, IntToStr(place.width));
  WriteSetting(settings, TSettingKey::h, IntToStr(place.height));
  Flush();
}

void TProgramSettings::Ustawienia1Click() {
  // A cancelled dialog writes nothing.
  if (app_.services.dialogs.ShowSettingsDialog(dialog_) != TModalResult::Ok) return;
  ISettingsStore& settings = app_.services.settings;
  WriteSetting(settings, TSettingKey::zap, OptionText(dialog_.zap));
  WriteSetting(settings, TSettingKey::pok, OptionText(dialog_.pok));
  WriteSetting(settings, TSettingKey::akt, OptionText(dialog_.akt));
  Flush();
}

void TProgramSettings::Flush() {
  ISettingsStore& settings = app_.services.settings;
  // A failed flush throws, so the caller sees the file's location and the store's reason.
  if (!settings.Flush()) throw TUserError(SettingsFailure(settings));
}

}  // namespace ostrogar
