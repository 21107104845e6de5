#pragma once

#include <functional>
#include <utility>

#include "generator/app/app_context.h"
#include "generator/app/catalogue_loading.h"
#include "generator/app/character_files.h"
#include "generator/app/commands.h"
#include "generator/app/program_settings.h"
#include "generator/app/recovery.h"
#include "generator/app/updater.h"

namespace ostrogar {

// How the main window comes up and goes down: the creation step, the reading of the catalogue
// once the window is painted, the start actions of its first showing, the close question and
// the close step.
class TLifecycle {
 public:
  // `runCommand` runs a command as the window does: the start may offer the race dialog.
  TLifecycle(TAppContext& app, TProgramSettings& settings, TUpdater& updater,
             TCharacterFiles& files, TRecovery& recovery, std::function<void(TCommand)> runCommand)
      : app_(app),
        settings_(settings),
        updater_(updater),
        files_(files),
        recovery_(recovery),
        runCommand_(std::move(runCommand)) {}

  void FormCreate();
  void FormPainted() { catalogue_.Start(); }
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
  TRecovery& recovery_;
  std::function<void(TCommand)> runCommand_;
  TCatalogueLoading catalogue_{app_};
};

}  // namespace ostrogar
