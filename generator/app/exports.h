#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "generator/app/app_context.h"
#include "generator/app/program_settings.h"
#include "generator/app/setting_keys.h"
#include "generator/platform/print_document.h"
#include "generator/platform/printer.h"
#include "generator/platform/styled_text.h"

// The files the program writes from a save dialog: the character file, the sheet appended to the
// collected-characters text file, the sheet as rich text and as a PDF. Each is one row; the command
// that exports asks TExports to run its row.
namespace ostrogar {

enum class TExport : std::uint8_t { Character, SheetText, SheetRtf, Pdf };

enum class TExportMode : std::uint8_t {
  Replace,  // the dialog asks before a file is replaced, and the file is written anew
  Append,   // the file only ever grows
};

// The sheet as the print page gives it out: as formatted text, and as what goes on paper.
struct TSheetOutput {
  TStyledText text;
  TPrintDocument document;
};

// What an export is made of: the character, the sheet, and the printer that makes PDFs.
struct TExportSource {
  const TCharacterSheet& sheet;
  const TSheetOutput& output;
  IPrinter& printer;
};

struct TExportRow {
  TExport id;
  std::string_view filterDescription;  // "Pliki programu (*.otv)"
  std::string_view filterPattern;      // "*.OTV"
  std::string_view extension;          // added to a name typed without one, and to the proposal
  TSettingKey folder;                  // the setting that remembers the dialog's folder
  TExportMode mode;
  std::string (*bytes)(const TExportSource& source);
};

const TExportRow& ExportRow(TExport id);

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
