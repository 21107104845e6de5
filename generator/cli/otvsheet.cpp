#include "generator/cli/otvsheet.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <sstream>

#include "common/command_line.h"
#include "common/file_system.h"
#include "common/program_info.h"
#include "common/user_error.h"
#include "generator/exports/export_rows.h"
#include "generator/exports/file_names.h"
#include "generator/exports/sheet_document.h"
#include "generator/powers/maneuver_catalogue.h"
#include "generator/rules/creation.h"
#include "generator/rules/standard_rules.h"
#include "generator/sheet/sheet_renderer.h"
#include "generator/sheet/sheet_stamp.h"
#include "generator/sheet/styled_runs.h"
#include "generator/storage/character_file_apply.h"
#include "common/path_text.h"

namespace ostrogar {
namespace {

constexpr char kUsage[] =
    "Użycie: otvsheet [--card] [--append PLIK.txt] PLIK.otv...\n"
    "       otvsheet --pdf WYNIK.pdf [--layout opis|karta|graficzna] [--force] PLIK.otv...\n"
    "\n"
    "Wczytuje każdy plik postaci tak jak polecenie \"Wczytaj\" generatora i wypisuje kartę\n"
    "postaci na standardowe wyjście (UTF-8). Na terminalu znaki sterujące z tekstów postaci\n"
    "są pokazywane jako widoczne symbole; do potoku i pliku karta trafia bez zmian.\n"
    "\n"
    "  --card              układ \"Karta Postaci\" zamiast \"Opis BNa\"\n"
    "  --layout UKŁAD      opis (\"Opis BNa\", domyślnie), karta (\"Karta Postaci\") albo\n"
    "                      graficzna (\"Karta graficzna\", tylko z --pdf)\n"
    "  --append PLIK.txt   dopisuje karty na końcu pliku tekstowego (strona kodowa 1250,\n"
    "                      CR LF), tak jak \"Dodaj do pliku TXT\"; nic nie trafia na wyjście\n"
    "  --pdf WYNIK.pdf     zapisuje kartę jako PDF (A4); przy kilku plikach postaci każdy PDF\n"
    "                      trafia do katalogu pliku WYNIK.pdf pod nazwą swojego pliku postaci\n"
    "                      (PLIK.pdf, a gdy kilka plików ma tę samą nazwę, z nazwą katalogu:\n"
    "                      PLIK (katalog).pdf); nic nie trafia na wyjście\n"
    "  --force             przy kilku plikach postaci zastępuje istniejące pliki PDF; bez tej\n"
    "                      opcji nic nie jest zapisywane, gdy któryś z nich już istnieje\n"
    "  -h, --help          wyświetla ten opis\n"
    "      --version       wyświetla wersję programu\n"
    "\n"
    "Plik, którego nie da się wczytać ani zapisać, jest zgłaszany na standardowym wyjściu\n"
    "błędów z nazwą i przyczyną; pozostałe pliki są mimo to wypisywane, a kod wyjścia wynosi\n"
    "wtedy 1.\n"
    "Katalog manewrów manewry.dat jest szukany obok programu.\n";

struct TOptions {
  TPrintLayout layout = TPrintLayout::Description;
  std::optional<std::filesystem::path> appendTo;
  std::optional<std::filesystem::path> pdf;
  std::vector<std::filesystem::path> files;
  bool force = false;  // several PDF files may replace files that exist
  bool help = false;
  bool version = false;
};

// The names --layout takes, in the order of the layouts.
constexpr std::array<std::string_view, 3> kLayoutNames = {"opis", "karta", "graficzna"};
static_assert(kLayoutNames.size() == static_cast<std::size_t>(TPrintLayout::Designed) + 1);

void ChooseLayout(TOptions& options, std::string_view name) {
  const auto found = std::find(kLayoutNames.begin(), kLayoutNames.end(), name);
  if (found == kLayoutNames.end())
    throw otv::TUserError("nieznany układ " + otv::QuotedForMessage(name));
  options.layout = static_cast<TPrintLayout>(found - kLayoutNames.begin());
}

// Reads the value of an option given as "--name VALUE" or "--name=VALUE"; nothing when the
// argument is another one.
std::optional<std::string> OptionValue(const std::vector<std::string>& arguments, std::size_t& i,
                                       std::string_view name, std::string_view missing) {
  const std::string& argument = arguments[i];
  if (argument == name) {
    if (i + 1 == arguments.size()) throw otv::TUserError(std::string(name) + std::string(missing));
    return arguments[++i];
  }
  if (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=')
    return argument.substr(name.size() + 1);
  return std::nullopt;
}

// Throws TUserError for arguments the program does not understand.
TOptions ParseArguments(const std::vector<std::string>& arguments) {
  TOptions options;
  bool onlyFiles = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (onlyFiles || argument.empty() || argument[0] != '-' || argument == "-") {
      options.files.emplace_back(argument);
    } else if (argument == "--") {
      onlyFiles = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--force") {
      options.force = true;
    } else if (argument == "--card") {
      options.layout = TPrintLayout::Card;
    } else if (auto file = OptionValue(arguments, i, "--append", " wymaga nazwy pliku")) {
      options.appendTo = *file;
    } else if (auto pdf = OptionValue(arguments, i, "--pdf", " wymaga nazwy pliku")) {
      options.pdf = *pdf;
    } else if (auto layout = OptionValue(arguments, i, "--layout", " wymaga nazwy układu")) {
      ChooseLayout(options, *layout);
    } else {
      throw otv::TUserError("nieznana opcja " + otv::QuotedForMessage(argument));
    }
  }
  if (options.help || options.version) return options;
  if (options.files.empty()) throw otv::TUserError("nie podano pliku postaci");
  if (options.pdf && options.appendTo) throw otv::TUserError("--pdf i --append wykluczają się");
  if (options.force && !options.pdf) throw otv::TUserError("--force dotyczy tylko --pdf");
  if (options.layout == TPrintLayout::Designed && !options.pdf)
    throw otv::TUserError("układ graficzny można zapisać tylko jako PDF (--pdf)");
  return options;
}

// One input writes the file the user named; several write each into its folder under a name
// of its own.
std::vector<std::filesystem::path> PdfPaths(const TOptions& options) {
  if (options.files.size() == 1) return {*options.pdf};
  return BatchPdfPaths(options.pdf->parent_path(), options.files);
}

std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

// The message line of a failure: "otvsheet: <file>: <reason>". The file is the one that failed,
// as the failure names it (the file appended to, the catalogue), else `file`, the one being
// worked on; none when both are empty.
std::string MessageOf(const std::exception& error, const std::filesystem::path& file) {
  std::filesystem::path failed = file;
  std::string reason = error.what();
  if (const auto* fileError = dynamic_cast<const otv::TFileError*>(&error)) {
    if (!fileError->Path().empty()) failed = fileError->Path();
    reason = otv::FileErrorReason(*fileError);
  } else if (const auto* lineError = dynamic_cast<const otv::TLineError*>(&error)) {
    if (!lineError->Path().empty()) failed = lineError->Path();
    reason = "wiersz " + std::to_string(lineError->Line()) + ": " + lineError->Reason();
  } else if (dynamic_cast<const std::bad_alloc*>(&error)) {
    reason = "Za mało pamięci";
  }
  const std::string where = failed.empty() ? "" : otv::PathForMessage(failed) + ": ";
  return "otvsheet: " + where + OneLine(reason) + "\n";
}

// The catalogue the window would load, as far as it can be read (the window too keeps what it
// read before a fault); without one the sheets list no maneuvers.
TManeuverCatalogue CatalogueBeside(const std::filesystem::path& programFolder, std::ostream& err) {
  TCharacterSheet reader;
  try {
    LoadManeuverCatalogue(reader, programFolder);
  } catch (const std::exception& error) {
    err << MessageOf(error, {});
  }
  TManeuverCatalogue catalogue;
  for (std::size_t i = 0; i < catalogue.lists.size(); ++i)
    catalogue.lists[i] = reader.Maneuvers(static_cast<TManeuverListId>(i)).records;
  return catalogue;
}

// Line by line as it is rendered: a sheet with a text of millions of characters is never held
// whole beside the character. A terminal would take the control characters of a name or a note
// for commands; a pipe or a file gets the sheet's bytes as they are.
void PrintSheet(std::ostream& out, const TCharacterSheet& sheet, TSheetLayout layout,
                const TSheetStamp& stamp, bool toTerminal) {
  RenderSheet(sheet, layout, stamp, [&out, toTerminal](const TSheetLine& line) {
    if (toTerminal)
      out << otv::VisibleText(line.text);
    else
      out.write(line.text.data(), static_cast<std::streamsize>(line.text.size()));
    out.put('\n');
  });
  out.flush();
}

// The bytes of an export of one character, as the window's export writes them.
std::string ExportBytes(TExport id, const TCharacterSheet& sheet, const TStyledText& text,
                        const TPrintDocument& document, const TPdfMaker& pdf = {}) {
  return ExportRow(id).bytes({sheet, text, document, pdf});
}

// The sheets of all the character files go to the collected-characters file at once, each as
// "Dodaj do pliku TXT" writes it; a sheet with a line the code page cannot hold adds nothing.
void AppendSheetText(std::string& bytes, const TCharacterSheet& sheet, TPrintLayout layout,
                     const TSheetStamp& stamp) {
  const TStyledText text = StyledSheet(RenderSheet(sheet, TextLayoutOf(layout), stamp));
  bytes += ExportBytes(TExport::SheetText, sheet, text, {});
}

// The PDF files of one call: their names are decided before any is written.
struct TPdfBatch {
  std::vector<std::filesystem::path> paths;  // one for each character file
  std::vector<otv::TFileId> written;         // the files written so far
};

// The names of several PDF files were made up here, not given by the user: none replaces a
// file that is there already unless --force allows it, and then nothing at all is written.
bool RefuseExisting(const std::vector<std::filesystem::path>& paths, std::ostream& err) {
  bool refused = false;
  for (const std::filesystem::path& path : paths) {
    otv::TFileStatus status;
    if (!otv::Files().StatusAt(otv::TFolder(), path, false, status)) continue;
    err << "otvsheet: " << otv::PathForMessage(path)
        << ": plik już istnieje; aby go zastąpić, dodaj --force\n";
    refused = true;
  }
  if (refused) err << "otvsheet: nie zapisano żadnego pliku PDF\n";
  return refused;
}

// Whether the name leads to a file this call wrote under another name: through a link, or as a
// file system that takes letters regardless of case sees it.
bool WrittenEarlier(const std::filesystem::path& target, const TPdfBatch& batch) {
  otv::TFileStatus status;
  return otv::Files().StatusAt(otv::TFolder(), target, true, status) &&
         std::find(batch.written.begin(), batch.written.end(), status.id) != batch.written.end();
}

// A failure to write names the file written, not the character file it came from. The sheet of
// another character is never replaced by this one.
bool WritePdf(const TCharacterSheet& sheet, const TOptions& options,
              const TOtvSheetSetting& setting, const std::filesystem::path& target,
              TPdfBatch& batch, std::ostream& err) {
  if (WrittenEarlier(target, batch)) {
    err << "otvsheet: " << otv::PathForMessage(target)
        << ": w tym pliku jest już karta innej postaci z tego wywołania; nie zastąpiono go\n";
    return false;
  }
  try {
    const TPrintDocument document = SheetDocument(sheet, options.layout, setting.stamp);
    WriteExport(ExportRow(TExport::Pdf), target,
                ExportBytes(TExport::Pdf, sheet, {}, document, setting.pdf));
  } catch (const std::exception& error) {
    err << MessageOf(error, target);
    return false;
  }
  otv::TFileStatus status;
  if (otv::Files().StatusAt(otv::TFolder(), target, true, status))
    batch.written.push_back(status.id);
  return true;
}

// One append for all the sheets: one flush to disk, and a failure leaves the file as it was.
bool AppendSheets(const std::filesystem::path& target, const std::string& sheets,
                  std::ostream& err) {
  try {
    WriteExport(ExportRow(TExport::SheetText), target, sheets);
    return true;
  } catch (const std::exception& error) {
    err << MessageOf(error, target);
    return false;
  }
}

}  // namespace

bool AsksForPdf(const std::vector<std::string>& arguments) {
  return std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
    return argument == "--pdf" || argument.starts_with("--pdf=");
  });
}

int RunOtvSheet(const std::vector<std::string>& arguments, const TOtvSheetSetting& setting,
                std::ostream& out, std::ostream& err) {
  TOptions options;
  try {
    options = ParseArguments(arguments);
  } catch (const otv::TUserError& error) {
    err << "otvsheet: " << error.what() << "\n"
        << "Spróbuj: otvsheet --help\n";
    return kOtvSheetUsageError;
  }
  if (options.help) {
    out << kUsage;
    return 0;
  }
  if (options.version) {
    out << otv::VersionText(otv::kSheetProgram);
    return 0;
  }

  if (options.pdf && !setting.pdf) {
    if (setting.pdfUnavailable.empty()) {
      err << "otvsheet: ta wersja programu nie zapisuje plików PDF\n";
      return kOtvSheetUsageError;
    }
    err << "otvsheet: nie można zapisywać plików PDF. " << OneLine(setting.pdfUnavailable) << "\n";
    return kOtvSheetLoadFailed;
  }

  TPdfBatch pdfs;
  if (options.pdf) {
    pdfs.paths = PdfPaths(options);
    if (pdfs.paths.size() > 1 && !options.force && RefuseExisting(pdfs.paths, err))
      return kOtvSheetLoadFailed;
  }

  const TManeuverCatalogue catalogue = CatalogueBeside(setting.programFolder, err);
  int status = 0;
  std::string collected;  // the sheets for --append, added to the file at once
  for (std::size_t index = 0; index < options.files.size(); ++index) {
    const std::filesystem::path& file = options.files[index];
    try {
      TCharacterSheet sheet;
      sheet.AttachRules(StandardRules());
      ComputeCreationState(sheet);
      for (std::size_t i = 0; i < catalogue.lists.size(); ++i)
        sheet.SetManeuverCatalogue(static_cast<TManeuverListId>(i), catalogue.lists[i]);
      if (LoadCharacterFile(sheet, file).surplusManeuvers)
        err << "otvsheet: " << otv::PathForMessage(file) << ": " << OneLine(kSurplusManeuversMessage) << "\n";
      if (options.pdf) {
        if (!WritePdf(sheet, options, setting, pdfs.paths[index], pdfs, err))
          status = kOtvSheetLoadFailed;
        continue;
      }
      if (options.appendTo)
        AppendSheetText(collected, sheet, options.layout, setting.stamp);
      else
        PrintSheet(out, sheet, TextLayoutOf(options.layout), setting.stamp, setting.toTerminal);
    } catch (const std::exception& error) {
      err << MessageOf(error, file);
      status = kOtvSheetLoadFailed;
    }
  }
  if (!collected.empty() && !AppendSheets(*options.appendTo, collected, err))
    status = kOtvSheetLoadFailed;
  if (!out) {
    err << "otvsheet: nie można pisać na standardowe wyjście\n";
    status = kOtvSheetLoadFailed;
  }
  return status;
}

}  // namespace ostrogar
