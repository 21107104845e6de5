#pragma once

#include <QWidget>
#include <memory>

#include "editor/model/editor_desktop.h"

namespace otv {
class TAboutBox;
class THelpWindow;
}  // namespace otv

// The editor's desktop with Qt: the desktop's file dialogs and message boxes, titled with the
// editor's name, its about box over the window, and its help in a window of its own.
namespace otvedytor {

class TQtEditorDesktop final : public IEditorDesktop {
 public:
  explicit TQtEditorDesktop(QWidget* window);
  ~TQtEditorDesktop() override;

  std::optional<std::filesystem::path> ChooseFileToLoad(
      const otv::TFileDialogSetup& setup) override;
  std::optional<std::filesystem::path> ChooseFileToSave(
      const otv::TFileDialogSetup& setup) override;
  bool AskYesNo(const std::string& question) override;
  otv::TAnswer AskYesNoCancel(const std::string& question) override;
  otv::TAnswer AskToSave(const std::string& question) override;
  void ShowInformation(const std::string& text) override;
  void ShowWarning(const std::string& text) override;
  otv::TFileAnswer AskAboutFile(const std::string& warning, bool mayOverwrite) override;
  void ShowAbout() override;
  void ShowHelp() override;

  // The help window goes with the main window.
  void CloseHelp();

 private:
  std::unique_ptr<otv::TAboutBox> about_;
  std::unique_ptr<otv::THelpWindow> help_;
};

}  // namespace otvedytor
