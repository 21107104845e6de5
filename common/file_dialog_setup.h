#pragma once

#include <filesystem>
#include <string>

namespace otv {

// What an open or save dialog is set up with; both programs ask their dialogs this way.
struct TFileDialogSetup {
  std::string filterDescription;       // for example "Pliki programu (*.otv)"
  std::string filterPattern;           // for example "*.OTV"; matched without regard to case
  std::string defaultExtension;        // added to a name typed without one, for example "otv"
  std::filesystem::path proposedName;  // a bare file name, or a path with its folder
  std::filesystem::path folder;        // where the dialog opens; empty: the usual place
  bool askBeforeOverwrite = false;     // save dialogs
  bool mustExist = false;              // open dialogs
  // A save dialog that does not replace the file says so: "Dodaj do pliku" with "&Dodaj".
  // Empty: the usual title and button.
  std::string title;
  std::string acceptLabel;  // "&" before the access letter
};

}  // namespace otv
