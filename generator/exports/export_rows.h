#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "generator/model/character_sheet.h"
#include "generator/platform/print_document.h"
#include "generator/platform/styled_text.h"
#include "generator/storage/setting_keys.h"

// The files the programs write of a character: the character file, the sheet appended to the
// collected-characters text file, the sheet as rich text and as a PDF. Each is one row: what its
// save dialog offers, how the file is written and what goes into it. The window's commands and
// otvsheet write them alike.
namespace ostrogar {

enum class TExport : std::uint8_t { Character, SheetText, SheetRtf, Pdf };
inline constexpr std::size_t kExportCount = static_cast<std::size_t>(TExport::Pdf) + 1;

enum class TExportMode : std::uint8_t {
  Replace,  // the dialog asks before a file is replaced, and the file is written anew
  Append,   // the file only ever grows
};

// Makes the bytes of a PDF of a document: the window's printer, or the module otvsheet loads.
// Throws otv::TUserError when it cannot.
using TPdfMaker = std::function<std::string(const TPrintDocument&)>;

// What an export is made of: the character, its sheet as formatted text and as it goes on
// paper, and what makes PDFs.
struct TExportSource {
  const TCharacterSheet& sheet;
  const TStyledText& text;
  const TPrintDocument& document;
  const TPdfMaker& pdf;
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

// Writes the bytes of an export as its row says: through the atomic writer, or appended so
// that a failed append leaves the file as it was. Throws otv::TFileError.
void WriteExport(const TExportRow& row, const std::filesystem::path& file, std::string_view bytes);

}  // namespace ostrogar
