#include "generator/app/exports.h"

#include <system_error>

#include "common/file_stamp.h"
#include "common/path_text.h"
#include "generator/exports/file_names.h"
#include "generator/model/field_ids.h"

namespace ostrogar {
namespace {

// The dialog of a file that only grows adds to it rather than saving it.
constexpr char kAppendTitle[] = "Dodaj do pliku";
constexpr char kAppendButton[] = "&Dodaj";

// A failed write says why, and that the file that was there is as it was.
void Write(TAppContext& app, const TExportRow& row, const std::filesystem::path& file,
           std::string_view bytes) {
  std::error_code noFolder;
  const std::filesystem::path absolute = std::filesystem::absolute(file, noFolder);
  if (app.savingInto && !noFolder) app.savingInto(absolute.parent_path());
  otv::WriteTellingFailure(file, [&] { WriteExport(row, file, bytes); });
}

// The printer makes the PDF of what the print page gives out.
std::string Bytes(const TExportRow& row, const TAppContext& app, const TSheetOutput& output) {
  const TPdfMaker pdf = [&app](const TPrintDocument& document) {
    return app.services.printer.Pdf(document);
  };
  return row.bytes({app.sheet, output.text, output.document, pdf});
}

}  // namespace

std::optional<std::filesystem::path> TExports::Run(TExport id, const TSheetOutput& output) {
  const TExportRow& row = ExportRow(id);
  // A file that could not be written back is refused before the dialog opens.
  const std::string bytes = Bytes(row, app_, output);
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

// Before any export of this run, the folders remembered from the last run, the last row's first
// (the sheet's exports come after the character file).
std::filesystem::path TExports::LastFolder() const {
  if (!lastFolder_.empty()) return lastFolder_;
  for (std::size_t i = kExportCount; i-- > 0;) {
    const std::string& folder = folders_.Of(ExportRow(static_cast<TExport>(i)).folder);
    if (!folder.empty()) return otv::PathFromUtf8(folder);
  }
  return {};
}

void TExports::WriteTo(TExport id, const std::filesystem::path& file, const TSheetOutput& output) {
  const TExportRow& row = ExportRow(id);
  Write(app_, row, file, Bytes(row, app_, output));
}

}  // namespace ostrogar
