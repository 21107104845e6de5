#include "generator/cli/otvsheet.h"

#include <algorithm>
#include <new>
#include <optional>
#include <sstream>

#include "common/atomic_file.h"
#include "common/user_error.h"
#include "generator/powers/maneuver_catalogue.h"
#include "generator/rules/creation.h"
#include "generator/rules/standard_rules.h"
#include "generator/sheet/sheet_renderer.h"
#include "generator/sheet/text_export.h"
#include "generator/storage/character_file_apply.h"

namespace ostrogar {
namespace {

constexpr char kUsage[] =
    "Użycie: otvsheet [--card] [--append PLIK.txt] PLIK.otv...\n"
    "\n"
    "Wczytuje każdy plik postaci tak jak polecenie \"Wczytaj\" generatora i wypisuje kartę\n"
    "postaci na standardowe wyjście (UTF-8).\n"
    "\n"
    "  --card              układ \"Karta Postaci\" zamiast \"Opis BNa\"\n"
    "  --append PLIK.txt   dopisuje karty na końcu pliku tekstowego (strona kodowa 1250,\n"
    "                      CR LF), tak jak \"Dodaj do pliku TXT\"; nic nie trafia na wyjście\n"
    "  --help              wyświetla ten opis\n"
    "\n"
    "Plik, którego nie da się wczytać, jest zgłaszany na standardowym wyjściu błędów z nazwą\n"
    "i przyczyną; pozostałe pliki są mimo to wypisywane, a kod wyjścia wynosi wtedy 1.\n"
    "Katalog manewrów manewry.dat jest szukany obok programu.\n";

struct TOptions {
  TSheetLayout layout = TSheetLayout::Description;
  std::optional<std::filesystem::path> appendTo;
  std::vector<std::filesystem::path> files;
  bool help = false;
};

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
    } else if (argument == "--card") {
      options.layout = TSheetLayout::Card;
    } else if (argument == "--append") {
      if (i + 1 == arguments.size()) throw otv::TUserError("--append wymaga nazwy pliku");
      options.appendTo = arguments[++i];
    } else if (argument.starts_with("--append=")) {
      options.appendTo = argument.substr(std::string_view("--append=").size());
    } else {
      throw otv::TUserError("nieznana opcja " + otv::QuotedForMessage(argument));
    }
  }
  if (!options.help && options.files.empty()) throw otv::TUserError("nie podano pliku postaci");
  return options;
}

std::string MessageOf(const std::exception& error) {
  if (const auto* fileError = dynamic_cast<const otv::TFileError*>(&error))
    return otv::FileErrorText(fileError->SystemError(), otv::kGeneratorFileErrors);
  if (dynamic_cast<const std::bad_alloc*>(&error)) return "Za mało pamięci";
  return error.what();
}

std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

// The catalogue the window would load, as far as it can be read (the window too keeps what it
// read before a fault); without one the sheets list no maneuvers.
TManeuverCatalogue CatalogueBeside(const std::filesystem::path& programFolder, std::ostream& err) {
  TCharacterSheet reader;
  try {
    LoadManeuverCatalogue(reader, programFolder.string());
  } catch (const std::exception& error) {
    err << "otvsheet: " << OneLine(MessageOf(error)) << "\n";
  }
  TManeuverCatalogue catalogue;
  for (std::size_t i = 0; i < catalogue.lists.size(); ++i)
    catalogue.lists[i] = reader.Maneuvers(static_cast<TManeuverListId>(i)).records.Elements();
  return catalogue;
}

std::string Utf8Text(const TSheetLines& lines) {
  std::string text;
  for (const TSheetLine& line : lines)
    text += line.text + "\n";
  return text;
}

}  // namespace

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

  const TManeuverCatalogue catalogue = CatalogueBeside(setting.programFolder, err);
  int status = 0;
  for (const std::filesystem::path& file : options.files) {
    try {
      TCharacterSheet sheet;
      sheet.AttachRules(StandardRules());
      ComputeCreationState(sheet);
      for (std::size_t i = 0; i < catalogue.lists.size(); ++i)
        sheet.SetManeuverCatalogue(static_cast<TManeuverListId>(i), catalogue.lists[i]);
      if (LoadCharacterFile(sheet, file).surplusManeuvers)
        err << "otvsheet: " << file.string() << ": " << OneLine(kSurplusManeuversMessage) << "\n";
      const TSheetLines lines = RenderSheet(sheet, options.layout, setting.stamp);
      if (options.appendTo)
        otv::AppendToFile(*options.appendTo, SheetTextBytes(lines));
      else
        out << Utf8Text(lines) << std::flush;
    } catch (const std::exception& error) {
      err << "otvsheet: " << file.string() << ": " << OneLine(MessageOf(error)) << "\n";
      status = kOtvSheetLoadFailed;
    }
  }
  if (!out) {
    err << "otvsheet: nie można pisać na standardowe wyjście\n";
    status = kOtvSheetLoadFailed;
  }
  return status;
}

}  // namespace ostrogar
