#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/answer.h"
#include "common/file_dialog_setup.h"

// What the editor asks of the desktop: its two file dialogs, its message boxes, the about box
// and the help. The window implements it with Qt; the tests record the calls.
namespace otvedytor {

class IEditorDesktop {
 public:
  virtual ~IEditorDesktop() = default;
  // `DLoad` and `DSave`; empty when the user cancelled.
  virtual std::optional<std::filesystem::path> ChooseFileToLoad(
      const otv::TFileDialogSetup& setup) = 0;
  virtual std::optional<std::filesystem::path> ChooseFileToSave(
      const otv::TFileDialogSetup& setup) = 0;
  // True unless the user answered No.
  virtual bool AskYesNo(const std::string& question) = 0;
  // "Tak" (the default), "Nie" and "Anuluj" (also Escape).
  virtual otv::TAnswer AskYesNoCancel(const std::string& question) = 0;
  // "Zapisz" (the default, Yes), "Nie zapisuj" (No) and "Anuluj" (also Escape).
  virtual otv::TAnswer AskToSave(const std::string& question) = 0;
  virtual void ShowInformation(const std::string& text) = 0;
  // The same with the warning icon: something failed or was refused.
  virtual void ShowWarning(const std::string& text) = 0;
  // A warning about the file a save would go to: "Nadpisz" when `mayOverwrite`, "Zapisz jako…"
  // and "Anuluj" (the default, also Escape).
  virtual otv::TFileAnswer AskAboutFile(const std::string& warning, bool mayOverwrite) = 0;
  // The about box `Foprog`, modally.
  virtual void ShowAbout() = 0;
  virtual void ShowHelp() = 0;
};

}  // namespace otvedytor
