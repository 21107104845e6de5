#pragma once

#include <functional>
#include <string>

#include "common/error_boundary.h"
#include "editor/model/editor_desktop.h"
#include "editor/model/editor_model.h"

// One handler per event of the editor's window. Each runs through the error boundary, asks the
// desktop for the dialogs it needs, and then lets the window draw the model again; a widget
// event calls exactly one of them.
namespace otvedytor {

class TEditorHandlers {
 public:
  // `changed` draws the window again: after every handler, and before any message box, so the
  // box stands over what the handler did until then.
  TEditorHandlers(IEditorDesktop& desktop, std::function<void()> changed);

  const TEditorModel& Model() const { return model_; }

  void LRzeczyChange(int entry);
  void EDaneChange(std::string text);
  void BOKClick();
  // Asks before dropping a committed change that was not saved, then offers `DLoad`.
  void WczytajClick();
  // Offers `DSave` with the file loaded last; asks before replacing a file other than it.
  void ZapiszClick();
  void Button1Click();
  void HelpClick();
  // Whether the window may close: asks while a committed change was not saved.
  bool FormCloseQuery();

 private:
  template <typename Handler>
  void Handle(Handler&& handler);
  void Tell(const std::string& text);
  bool MayDropUnsavedChanges(const std::string& question);
  bool MayReplace(const std::filesystem::path& chosen);

  TEditorModel model_;
  IEditorDesktop& desktop_;
  std::function<void()> changed_;
  otv::TErrorBoundary boundary_;
};

}  // namespace otvedytor
