#pragma once

#include "generator/app/app_context.h"
#include "generator/app/character_files.h"
#include "generator/app/program_settings.h"
#include "generator/app/shell_commands.h"
#include "generator/app/updater.h"

namespace ostrogar {

// How the main window comes up and goes down: the creation step, the start actions of its first
// showing, the close question and the close step.
class TLifecycle {
 public:
  TLifecycle(TAppContext& app, TProgramSettings& settings, TUpdater& updater,
             TCharacterFiles& files, TShellCommands& shell)
      : app_(app), settings_(settings), updater_(updater), files_(files), shell_(shell) {}

  void FormCreate();
  void FormShow();
  bool FormCloseQuery();  // false when the user does not want to leave
  void FormClose();

 private:
  void RunStartActions();
  void PlaceWindow();

  TAppContext& app_;
  TProgramSettings& settings_;
  TUpdater& updater_;
  TCharacterFiles& files_;
  TShellCommands& shell_;
};

}  // namespace ostrogar
