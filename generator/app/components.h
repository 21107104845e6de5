#pragma once

#include <functional>
#include <utility>

#include "generator/app/app_context.h"
#include "generator/app/character_files.h"
#include "generator/app/commands.h"
#include "generator/app/exports.h"
#include "generator/app/lifecycle.h"
#include "generator/app/print_commands.h"
#include "generator/app/program_settings.h"
#include "generator/app/recovery.h"
#include "generator/app/shell_commands.h"
#include "generator/app/undo_commands.h"
#include "generator/app/updater.h"

namespace ostrogar {

// The parts of the core that carry out the window's commands and events, each with the job its
// name says. They share the context; none of them catches failures or records the history:
// the dispatch around them does.
struct TComponents {
  TComponents(TAppContext& context, std::function<void(TCommand)> runCommand)
      : app(context),
        lifecycle(context, settings, updater, files, recovery, std::move(runCommand)) {}

  TAppContext& app;
  TProgramSettings settings{app};
  TUpdater updater{app};
  TExports exports{app, settings.Folders()};
  TCharacterFiles files{app, settings.Folders(), exports};
  TPrintCommands print{app, exports};
  TShellCommands shell{app};
  TUndoCommands undo{app};
  TRecovery recovery{app};
  TLifecycle lifecycle;
};

}  // namespace ostrogar
