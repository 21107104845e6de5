#pragma once

#include <string_view>

// The names of the product, its publisher and its three programs. The build makes the Windows
// resources, the installer, the desktop files and the Debian package from these lines, so the
// programs and their packages can never disagree. Keep each value on one line in this form: the
// build reads it with a regular expression.
namespace otv {

constexpr std::string_view kProductName = "Ostrogar: Tarvenia";
constexpr std::string_view kPublisher = "Zespół programu Ostrogar";
constexpr std::string_view kProductSite = "https://ostrogar.example.org/";

constexpr std::string_view kGeneratorProgram = "ostrogar";
constexpr std::string_view kEditorProgram = "otvedytor";
constexpr std::string_view kSheetProgram = "otvsheet";

}  // namespace otv
