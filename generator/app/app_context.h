#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "generator/app/document.h"
#include "generator/app/error_boundary.h"
#include "generator/app/history.h"
#include "generator/model/character_sheet.h"
#include "generator/platform/main_window_frame.h"
#include "generator/platform/services.h"

namespace ostrogar {

struct TStartupArguments {
  std::filesystem::path programPath;    // absolute path of the running program file
  std::filesystem::path characterFile;  // the first command-line argument; empty when none
  std::filesystem::path recoveryFolder =
      {};  // where copies of unsaved characters are kept; empty: none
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
  // What a failing handler changed before it stopped stays changed, and can be undone like the
  // rest. Then the document follows, and whoever watches it is told.
  template <typename Handler>
  void Dispatch(const std::optional<TRecording>& recording, Handler&& handler) {
    if (recording) {
      const TSheetState before = sheet.Snapshot();
      boundary.Run(std::forward<Handler>(handler));
      history.Record(recording->actionName, before, sheet.Snapshot(), recording->run);
    } else {
      boundary.Run(std::forward<Handler>(handler));
    }
    DocumentChanged();
  }

  // The document takes in what the last operation did, and its watcher hears of it.
  void DocumentChanged() {
    document.Settle();
    if (documentWatcher) documentWatcher();
  }

  TServices services;
  TErrorBoundary boundary;
  IMainWindowFrame& frame;
  TStartupArguments arguments;
  TCharacterSheet sheet;
  THistory history;
  TDocument document{history};
  std::function<void()> documentWatcher;
  // Told the folder a save writes into before it begins, so that what a killed save leaves
  // there is swept at the next start.
  std::function<void(const std::filesystem::path& folder)> savingInto;
};

}  // namespace ostrogar
