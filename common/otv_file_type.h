#pragma once

#include <string_view>

// How the desktop knows a character file and the programs. The package's data files (MIME
// package, .desktop files, metainfo) are made from these lines at configure time, and the
// generator registers the same names at run time, so the two can never disagree. Keep each value
// on one line in this form: the build reads it with a regular expression.
namespace otv {

constexpr std::string_view kOtvMimeType = "application/x-otvkl";
constexpr std::string_view kOtvMimeComment = "Postać O:TV Kadrelin";
constexpr std::string_view kOtvGlob = "*.otv";
// The caption of the command that opens a character file with the generator.
constexpr std::string_view kOpenCharacterCaption = "Otwórz postać";

// The desktop file names (without ".desktop"); the generator's is also its AppStream id.
constexpr std::string_view kGeneratorDesktopId = "org.example.ostrogar";
constexpr std::string_view kEditorDesktopId = "org.example.otvedytor";

// The registry's keys of the file type on Windows, which the installer writes too.
constexpr std::string_view kWindowsExtension = ".otv";
constexpr std::string_view kWindowsProgramId = "OTVKL";
constexpr std::string_view kWindowsDefaultVerb = "This_Is_Our_Default_Action";

// Icon names in the hicolor theme.
constexpr std::string_view kGeneratorIconName = "ostrogar";
constexpr std::string_view kEditorIconName = "otvedytor";

}  // namespace otv
