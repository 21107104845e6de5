#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The names under which the sheets and the character are written: the one a save dialog
// proposes, and those otvsheet gives the PDF files of several character files.
namespace ostrogar {

// The name a save dialog proposes: the character's name, "-", the race text and the extension
// (for example "Anonim-Czysta postać.txt"). The texts stay as they are, but a "/" (which would
// make the name a path into another folder) or a NUL becomes "_", so it cannot be mistaken for the
// "-" between name and race.
std::string ProposedFileName(std::string_view name, std::string_view race,
                             std::string_view extension);

// One PDF in `folder` for each of `inputs`, in their order, named after its character file
// ("Borgil.otv" gives "Borgil.pdf"); no two alike, letters compared regardless of case as some
// file systems compare them. Character files of one name each add their folder's name,
// "same (a).pdf", and a number where even that is shared, "same (a, 2).pdf".
std::vector<std::filesystem::path> BatchPdfPaths(const std::filesystem::path& folder,
                                                 const std::vector<std::filesystem::path>& inputs);

}  // namespace ostrogar
