/*
 * Implements the editor's desktop interface with Qt. Each message box gets the application title,
 * and texts are converted from UTF-8. File dialogs receive the caller's setup unchanged. The about
 * box is made once at construction over the given window. The help window is made on the first
 * request and reused afterwards; CloseHelp closes it if it was ever made.
 */
#include "editor/ui/qt_editor_desktop.h"

#include "common/program_info.h"
#include "desktop/file_dialogs.h"
#include "desktop/help_window.h"
#include "desktop/message_boxes.h"
#include "desktop/qt_text.h"
#include "editor/ui/about_box.h"
#include "editor/ui/editor_icon.h"

namespace otvedytor {
namespace {

QString ApplicationTitle() {
  return otv::FromUtf8(kApplicationTitle);
}

// The help book: window title, the editor's icon, the help resource root and a single contents
// entry.
otv::THelpBook EditorHelp() {
  return {QStringLiteral("Pomoc programu Rezezi OTV"),
          EditorIcon(),
          QStringLiteral("qrc:/help/otvedytor"),
          {{0, QStringLiteral("Edycja pliku postaci")}}};
}

}  // namespace

// The about box is built here, once, with the main window it is shown over.
TQtEditorDesktop::TQtEditorDesktop(QWidget* window) : about_(MakeAboutBox(window)) {}

TQtEditorDesktop::~TQtEditorDesktop() = default;

std::optional<std::filesystem::path> TQtEditorDesktop::ChooseFileToLoad(
    const otv::TFileDialogSetup& setup) {
  return otv::ChooseFileToOpen(setup);
}

std::optional<std::filesystem::path> TQtEditorDesktop::ChooseFileToSave(
    const otv::TFileDialogSetup& setup) {
  return otv::ChooseFileToSave(setup);
}

bool TQtEditorDesktop::AskYesNo(const std::string& question) {
  return otv::AskYesNo(ApplicationTitle(), otv::FromUtf8(question));
}

otv::TAnswer TQtEditorDesktop::AskYesNoCancel(const std::string& question) {
  return otv::AskYesNoCancel(ApplicationTitle(), otv::FromUtf8(question));
}

otv::TAnswer TQtEditorDesktop::AskToSave(const std::string& question) {
  return otv::AskToSave(ApplicationTitle(), otv::FromUtf8(question));
}

void TQtEditorDesktop::ShowInformation(const std::string& text) {
  otv::ShowInformation(ApplicationTitle(), otv::FromUtf8(text));
}

void TQtEditorDesktop::ShowWarning(const std::string& text) {
  otv::ShowWarning(ApplicationTitle(), otv::FromUtf8(text));
}

otv::TFileAnswer TQtEditorDesktop::AskAboutFile(const std::string& warning, bool mayOverwrite) {
  return otv::AskAboutFile(ApplicationTitle(), otv::FromUtf8(warning), mayOverwrite);
}

void TQtEditorDesktop::ShowAbout() {
  about_->Run();
}

void TQtEditorDesktop::ShowHelp() {
  // The window is created on first use and kept, so later requests reopen the same one.
  if (!help_) help_ = std::make_unique<otv::THelpWindow>(EditorHelp());
  help_->ShowContents();
}

void TQtEditorDesktop::CloseHelp() {
  // Does nothing when help was never opened.
  if (help_) help_->close();
}

}  // namespace otvedytor
