#pragma once

#include <QString>
#include <QStringList>

#include "generator/sheet/paper_page.h"

// The sheet's own fonts, a fixed-pitch and a proportional face with every Polish letter, shipped
// with the programs: a sheet looks the same on every system and never loses text to a font the
// system lacks.
namespace ostrogar {

inline constexpr char kMonoFamily[] = "Liberation Mono";
inline constexpr char kSansFamily[] = "Liberation Sans";

// The folders the fonts are looked for in, in order: fonts/ beside the program, the installed
// data folder, and the folder of the system's package of the fonts.
QStringList SheetFontFolders();

// Loads the four faces (regular and bold of both families), each from the first of the folders
// that holds it. Throws otv::TUserError, in Polish, naming the font that is missing.
void LoadSheetFontsFrom(const QStringList& folders);
// The same from SheetFontFolders(), once in the run.
void LoadSheetFonts();

// Throws otv::TUserError when a character of a text on the pages cannot be drawn in the text's
// font: the printout would lose it.
void CheckDrawable(const TPaperPages& pages);

}  // namespace ostrogar
