#include "generator/app/exports.h"

#include <sstream>
#include <system_error>

#include "common/atomic_file.h"
#include "common/file_stamp.h"
#include "common/path_text.h"
#include "common/user_error.h"
#include "generator/app/proposed_file_name.h"
#include "generator/model/field_ids.h"
#include "generator/sheet/rtf_writer.h"
#include "generator/sheet/styled_runs.h"
#include "generator/sheet/text_export.h"
#include "generator/storage/character_file_writer.h"

namespace ostrogar {
namespace {

std::string CharacterFileBytes(const TExportSource& source) {
  std::ostringstream bytes;
  WriteCharacterFile(source.sheet, bytes);
  return std::move(bytes).str();
}

std::string SheetTextFileBytes(const TExportSource& source) {
  return SheetTextBytes(PlainSheet(source.output.text));
}

std::string SheetRtfBytes(const TExportSource& source) {
  return RtfDocument(source.output.text);
}

std::string PdfBytes(const TExportSource& source) {
  return source.printer.Pdf(source.output.document);
}

// clang-format off
// The dialog of a file that only grows adds to it rather than saving it.
constexpr char kAppendTitle[] = "Dodaj do pliku";
constexpr char kAppendButton[] = "&Dodaj";

constexpr std::array kExports = {
    TExportRow{TExport::Character, "Pliki programu (*.otv)", "*.OTV", "otv", TSettingKey::zapotv, TExportMode::Replace, &CharacterFileBytes},
    TExportRow{TExport::SheetText, "Pliki tekstowe (*.txt)", "*.TXT", "txt", TSettingKey::zaptxt, TExportMode::Append, &SheetTextFileBytes},
    TExportRow{TExport::SheetRtf, "Tekst formatowany (*.rtf)", "*.rtf", "rtf", TSettingKey::zaprtf, TExportMode::Replace, &SheetRtfBytes},
    TExportRow{TExport::Pdf, "Dokument PDF (*.pdf)", "*.pdf", "pdf", TSettingKey::zappdf, TExportMode::Replace, &PdfBytes},
};
// clang-format on
static_assert(FollowsEnumOrder(kExports, IndexOf(TExport::Pdf) + 1));

// A failed write says why, and that the file that was there is as it was.
void Write(TAppContext& app, const TExportRow& row, const std::filesystem::path& file,
           std::string_view bytes) {
  std::error_code noFolder;
  const std::filesystem::path absolute = std::filesystem::absolute(file, noFolder);
  if (app.savingInto && !noFolder) app.savingInto(absolute.parent_path());
  otv::WriteTellingFailure(file, [&] {
    if (row.mode == TExportMode::Append) {
      otv::AppendToFile(file, bytes);
    } else {
      otv::WriteFileAtomically(file, bytes);
    }
  });
}

}  // namespace

const TExportRow& ExportRow(TExport id) {
  return kExports[IndexOf(id)];
}

std::optional<std::filesystem::path> TExports::Run(TExport id, const TSheetOutput& output) {
  const TExportRow& row = ExportRow(id);
  const TExportSource source{app_.sheet, output, app_.services.printer};
  // A file that could not be written back is refused before the dialog opens.
  std::string bytes = row.bytes(source);
  TFileDialogRequest request;
  request.filterDescription = row.filterDescription;
  request.filterPattern = row.filterPattern;
  request.defaultExtension = row.extension;
  std::string dotted = ".";
  dotted += row.extension;
  request.proposedName = ProposedFileName(app_.sheet.Text(TTextField::Eimie),
                                          app_.sheet.Text(TTextField::ERasa), dotted);
  request.folder = otv::PathFromUtf8(folders_.Of(row.folder));
  request.askBeforeOverwrite = row.mode == TExportMode::Replace;
  if (row.mode == TExportMode::Append) {
    request.title = kAppendTitle;
    request.acceptLabel = kAppendButton;
  }
  folders_.Set(row.folder, {});
  for (;;) {
    const auto chosen = app_.services.files.ChooseFileToSave(request);
    if (!chosen) return std::nullopt;
    folders_.Set(row.folder, otv::Utf8FromPath(chosen->parent_path()));
    lastFolder_ = chosen->parent_path();
    // A read-only file is never replaced: the player may choose another.
    if (otv::IsReadOnlyFile(*chosen)) {
      if (app_.services.messages.AskAboutFile(otv::ReadOnlyFileWarning(*chosen), false) ==
          otv::TFileAnswer::SaveAs) {
        request.proposedName = chosen->filename();
        request.folder = chosen->parent_path();
        continue;
      }
      return std::nullopt;
    }
    Write(app_, row, *chosen, bytes);
    return chosen;
  }
}

// Before any export of this run, the folders remembered from the last run, the sheet's first.
std::filesystem::path TExports::LastFolder() const {
  if (!lastFolder_.empty()) return lastFolder_;
  for (const TSettingKey key :
       {TSettingKey::zappdf, TSettingKey::zaprtf, TSettingKey::zaptxt, TSettingKey::zapotv}) {
    if (!folders_.Of(key).empty()) return otv::PathFromUtf8(folders_.Of(key));
  }
  return {};
}

void TExports::WriteTo(TExport id, const std::filesystem::path& file, const TSheetOutput& output) {
  const TExportRow& row = ExportRow(id);
  Write(app_, row, file, row.bytes({app_.sheet, output, app_.services.printer}));
}

}  // namespace ostrogar
