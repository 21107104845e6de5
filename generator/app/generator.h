#pragma once

#include <string>

#include "generator/app/app_context.h"
#include "generator/app/commands.h"
#include "generator/app/components.h"
#include "generator/app/window_events.h"

namespace ostrogar {

// The core of the main window. It owns the character and the components that handle the
// window's events. The window hands over each command and each event of its controls to Run,
// the one place where a failure is caught (shown as one message, the program goes on) and where
// the player's actions enter the history.
class TGenerator {
 public:
  TGenerator(const TServices& services, IMainWindowFrame& frame, TStartupArguments arguments);

  TCharacterSheet& Sheet() { return app_.sheet; }
  const TCharacterSheet& Sheet() const { return app_.sheet; }
  const TRaceDialogState& RaceDialogState() const { return parts_.shell.RaceDialogState(); }
  const TSettingsDialogState& SettingsDialogState() const { return parts_.settings.DialogState(); }
  const TDialogFolders& DialogFolders() const { return parts_.settings.Folders(); }
  TPrintLayout PrintLayout() const { return parts_.print.Layout(); }
  int RememberedUpdateDay() const { return parts_.updater.RememberedDay(); }
  THistory& History() { return app_.history; }
  const TDocument& Document() const { return app_.document; }
  TRecentFiles& RecentFiles() { return parts_.files.Recent(); }
  // Waits until the copy of unsaved changes is written (for tests).
  void FlushRecovery() { parts_.recovery.Flush(); }

  // The window hands over the print page's box once it has built the page.
  void AttachSheetBox(ISheetBox* box) { parts_.print.AttachSheetBox(box); }

  // Life cycle of the main window.
  void FormCreate() { parts_.lifecycle.FormCreate(); }
  void FormPainted() { parts_.lifecycle.FormPainted(); }
  void FormShow() { parts_.lifecycle.FormShow(); }
  bool FormCloseQuery() { return parts_.lifecycle.FormCloseQuery(); }
  void FormClose() { parts_.lifecycle.FormClose(); }

  // A disabled command is not offered; run anyway, it tells why it does nothing.
  TCommandState State(TCommand command) const;
  void Run(TCommand command);
  void Run(const TWindowEvent& event);

 private:
  void ShowDocument();

  TAppContext app_;
  TComponents parts_;
  std::string shownTitle_;
};

}  // namespace ostrogar
