#pragma once

#include <filesystem>
#include <optional>

#include "generator/app/app_context.h"
#include "generator/app/program_settings.h"
#include "generator/exports/export_rows.h"
#include "generator/platform/print_document.h"
#include "generator/platform/styled_text.h"

// The save dialogs of the exports: the command that exports asks TExports to run its row.
namespace ostrogar {

// The sheet as the print page gives it out: as formatted text, and as what goes on paper.
struct TSheetOutput {
  TStyledText text;
  TPrintDocument document;
};

class TExports {
 public:
  TExports(TAppContext& app, TDialogFolders& folders) : app_(app), folders_(folders) {}

  // Proposes the character's name and race as the file name, in the folder last chosen, asks
  // for the file and writes it (through the atomic writer, or appended). The file written, or
  // none when the user cancelled. Until a choice is confirmed the dialog holds just the bare
  // proposal, so a cancelled dialog leaves no folder to remember.
  std::optional<std::filesystem::path> Run(TExport id, const TSheetOutput& output = {});
  // Writes the export to `file` without asking.
  void WriteTo(TExport id, const std::filesystem::path& file, const TSheetOutput& output = {});

  // The folder of the last file exported; empty when none is known.
  std::filesystem::path LastFolder() const;

 private:
  TAppContext& app_;
  TDialogFolders& folders_;
  std::filesystem::path lastFolder_;
};

}  // namespace ostrogar
