/*
 * Routes the panel's and menu's clicks to the application context's services: the race dialog, the
 * trait roll, the about box, help, closing the window, and opening addresses. Each handler makes
 * one or two calls; the web and mail links all go through OpenAddress.
 */
#include "generator/app/shell_commands.h"

#include <string>

#include "common/program_info.h"
#include "generator/rules/character_reset.h"
#include "generator/rules/random_roll.h"

namespace ostrogar {

void TShellCommands::BitBtn1Click() {
  // A cancelled dialog leaves the sheet and the document untouched.
  if (app_.services.dialogs.ShowRaceDialog(raceDialog_) != TModalResult::Ok) return;
  ResetCharacter(app_.sheet, raceDialog_);
  app_.document.StartNew();
}

void TShellCommands::BLosujCechyClick() {
  // The qualified name calls the free function; unqualified, lookup would find this member.
  ostrogar::BLosujCechyClick(app_.sheet, app_.services.random);
}

void TShellCommands::BoprogClick() {
  app_.services.dialogs.ShowAboutDialog();
}

void TShellCommands::BitBtn5Click() {
  OpenAddress(kGameSite);
}

void TShellCommands::Wyjcie1Click() {
  app_.frame.RequestClose();
}

void TShellCommands::Pomoc2Click() {
  app_.services.help.ShowContents();
}

void TShellCommands::HelpRequested(int contextNumber) {
  app_.services.help.ShowTopic(contextNumber);
}

void TShellCommands::Label6Click() {
  // The mailto scheme makes the address open a mail message.
  OpenAddress("mailto:" + std::string(kAuthorMail));
}

void TShellCommands::Label10Click() {
  OpenAddress(kProgramSite);
}

void TShellCommands::Label9Click() {
  OpenAddress(kGameSite);
}

void TShellCommands::OpenAddress(std::string_view address) {
  app_.services.urls.Open(std::string(address));
}

}  // namespace ostrogar
