/*
 * Holds the fixed table of the four exports. Each row pairs its save-dialog filter, its extension,
 * its remembered-folder setting and its write mode with a function that makes the file's bytes
 * from one TExportSource. ExportRow looks a row up by id, and WriteExport writes those bytes as
 * the row's mode says.
 */
#include "generator/exports/export_rows.h"

#include <array>
#include <sstream>

#include "common/atomic_file.h"
#include "generator/model/field_ids.h"
#include "generator/sheet/rtf_writer.h"
#include "generator/sheet/styled_runs.h"
#include "generator/sheet/text_export.h"
#include "generator/storage/character_file_writer.h"

namespace ostrogar {
namespace {

std::string CharacterFileBytes(const TExportSource& source) {
  std::ostringstream bytes;
  // The character file is written into an in-memory stream, so its bytes can go through
  // WriteExport like those of every other export.
  WriteCharacterFile(source.sheet, bytes);
  // Taking str() from the stream as an rvalue moves its buffer out instead of copying it.
  return std::move(bytes).str();
}

std::string SheetTextFileBytes(const TExportSource& source) {
  // Only the plain sheet of the formatted text is kept here; the table marks this export Append,
  // so these bytes are added to the end of the text file.
  return SheetTextBytes(PlainSheet(source.text));
}

std::string SheetRtfBytes(const TExportSource& source) {
  return RtfDocument(source.text);
}

std::string PdfBytes(const TExportSource& source) {
  return source.pdf(source.document);
}

// clang-format off
constexpr std::array kExports = {
    TExportRow{TExport::Character, "Pliki programu (*.otv)", "*.OTV", "otv", TSettingKey::zapotv, TExportMode::Replace, &CharacterFileBytes},
    TExportRow{TExport::SheetText, "Pliki tekstowe (*.txt)", "*.TXT", "txt", TSettingKey::zaptxt, TExportMode::Append, &SheetTextFileBytes},
    TExportRow{TExport::SheetRtf, "Tekst formatowany (*.rtf)", "*.rtf", "rtf", TSettingKey::zaprtf, TExportMode::Replace, &SheetRtfBytes},
    TExportRow{TExport::Pdf, "Dokument PDF (*.pdf)", "*.pdf", "pdf", TSettingKey::zappdf, TExportMode::Replace, &PdfBytes},
};
// clang-format on
static_assert(FollowsEnumOrder(kExports, kExportCount));

}  // namespace

// kExports lists its rows in TExport order, so the id's index is the row's index.
const TExportRow& ExportRow(TExport id) {
  return kExports[IndexOf(id)];
}

void WriteExport(const TExportRow& row, const std::filesystem::path& file, std::string_view bytes) {
  // Only SheetText is Append in the table; the other three exports replace their file.
  if (row.mode == TExportMode::Append) {
    otv::AppendToFile(file, bytes);
  } else {
    otv::WriteFileAtomically(file, bytes);
  }
}

}  // namespace ostrogar
