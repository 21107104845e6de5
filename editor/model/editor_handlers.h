#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/error_boundary.h"
#include "editor/model/editor_commands.h"
#include "editor/model/editor_desktop.h"
#include "editor/model/editor_model.h"

// One handler per event of the editor's window. Each runs through the error boundary, asks the
// desktop for the dialogs it needs, and then lets the window draw the model again; a widget
// event calls exactly one of them. No handler drops work unasked: text typed in `EDane` and not
// committed, or a committed change not saved.
namespace otvedytor {

class TEditorHandlers {
 public:
  // `changed` draws the window again: after every handler, and before any message box, so the
  // box stands over what the handler did until then.
  TEditorHandlers(IEditorDesktop& desktop, std::function<void()> changed);

  const TEditorModel& Model() const { return model_; }

  // Opens the file named when the program was started.
  void Open(const std::filesystem::path& file);
  // Asks before dropping text typed and not committed, then shows the entry's line.
  void LRzeczyChange(int entry);
  void EDaneChange(std::string text);
  void BOKClick();
  // Asks before dropping typed text or an unsaved change, then offers `DLoad`.
  void WczytajClick();
  // Writes to the open file without a dialog.
  void ZapiszClick();
  // Offers `DSave` with the open file; asks before replacing another existing file.
  void ZapiszJakoClick();
  void Button1Click();
  void HelpClick();
  // The handler of a command of the window's table.
  void Run(TEditorCommand command);
  // Whether the window may close: asks before dropping typed text or an unsaved change.
  bool FormCloseQuery();
  // The window became active again: when the open file was changed by another program
  // meanwhile and nothing here is unsaved, offers to load it again (each change once).
  void WindowActivated();

 private:
  enum class TLeaving { ToAnotherEntry, ToAnotherFile, Closing };

  static const char* Before(TLeaving leaving);
  template <typename Handler>
  void Handle(Handler&& handler);
  void Tell(const std::string& text);
  void Warn(const std::string& text);
  // Writes the lines to `file`; a failure says why and that the file is as it was.
  void Write(const std::filesystem::path& file);
  void Commit();
  bool MayLeave(TLeaving leaving);
  bool MayDropTypedText(TLeaving leaving);
  bool MayDropUnsavedChange(TLeaving leaving);
  bool SaveToOpenFile();
  bool SaveAs();
  bool MayReplace(const std::filesystem::path& chosen);

  TEditorModel model_;
  IEditorDesktop& desktop_;
  std::function<void()> changed_;
  otv::TErrorBoundary boundary_;
  std::optional<otv::TFileStamp> offeredReload_;
  bool offeringReload_ = false;
};

}  // namespace otvedytor
