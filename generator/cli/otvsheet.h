#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "generator/exports/export_rows.h"
#include "generator/sheet/sheet_lines.h"

// otvsheet: renders the sheets of character files from the shell, without a window.
namespace ostrogar {

struct TOtvSheetSetting {
  std::filesystem::path programFolder;  // where the maneuver catalogue is looked for
  TSheetStamp stamp;                    // the date and time printed on every sheet
  // Makes the bytes of a PDF; without it --pdf is refused. Throws otv::TUserError.
  TPdfMaker pdf;
  // Standard output is a terminal: the control characters of the files' texts are shown as
  // visible symbols there.
  bool toTerminal = false;
  std::string pdfUnavailable = {};  // why there is no `pdf`, when the program could have one
};

inline constexpr int kOtvSheetLoadFailed = 1;
inline constexpr int kOtvSheetUsageError = 2;

// Runs the program with its arguments (the program's name not included). Sheets go to `out`
// in UTF-8, with --append to the end of a text file, or with --pdf to PDF files; messages go to
// `err`. Gives the exit status: 0, kOtvSheetLoadFailed when any file could not be loaded or
// written (the others are still rendered; several PDF files that would replace files already
// there without --force are not written at all), kOtvSheetUsageError for arguments it does not
// understand.
int RunOtvSheet(const std::vector<std::string>& arguments, const TOtvSheetSetting& setting,
                std::ostream& out, std::ostream& err);

// Whether the arguments ask for PDF files: the caller then sets up what painting needs.
bool AsksForPdf(const std::vector<std::string>& arguments);

}  // namespace ostrogar
