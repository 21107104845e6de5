#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "generator/app/error_boundary.h"
#include "generator/app/history.h"
#include "generator/model/character_sheet.h"
#include "generator/platform/main_window_frame.h"
#include "generator/platform/services.h"

namespace ostrogar {

struct TStartupArguments {
  std::filesystem::path programPath;    // absolute path of the running program file
  std::filesystem::path characterFile;  // the first command-line argument; empty when none
};

// How an operation enters the history: as an action of this name, joined to the newest one when
// both belong to the same run.
struct TRecording {
  std::string actionName;
  std::optional<TActionRun> run;
};

// What the components of the core share: the desktop's services, the frame of the main window,
// the command line, the one error boundary and the character being edited.
struct TAppContext {
  TAppContext(const TServices& desktop, IMainWindowFrame& window, TStartupArguments startup)
      : services(desktop),
        boundary(desktop.messages),
        frame(window),
        arguments(std::move(startup)) {}

  std::filesystem::path ProgramFolder() const { return arguments.programPath.parent_path(); }

  // Runs an operation of the window through the boundary, as an action of the history when it
  // has a recording. This is the one place the window's commands and events pass.
  template <typename Handler>
  void Dispatch(const std::optional<TRecording>& recording, Handler&& handler) {
    if (recording) {
      Act(recording->actionName, std::forward<Handler>(handler), recording->run);
    } else {
      boundary.Run(std::forward<Handler>(handler));
    }
  }

  // Runs a handler that changes the character, through the boundary, and records it as one
  // action of the history when it changed anything. What a failing handler changed before it
  // stopped stays changed, and can be undone like the rest.
  template <typename Handler>
  void Act(std::string name, Handler&& handler, std::optional<TActionRun> run = std::nullopt) {
    const TSheetState before = sheet.Snapshot();
    boundary.Run(std::forward<Handler>(handler));
    history.Record(std::move(name), before, sheet.Snapshot(), run);
  }

  TServices services;
  TErrorBoundary boundary;
  IMainWindowFrame& frame;
  TStartupArguments arguments;
  TCharacterSheet sheet;
  THistory history;
};

}  // namespace ostrogar
