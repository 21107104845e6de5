#pragma once

#include <filesystem>
#include <vector>

// The names of the PDF files otvsheet writes for several character files at once.
namespace ostrogar {

// One PDF in `folder` for each of `inputs`, in their order, named after its character file
// ("Borgil.otv" gives "Borgil.pdf"); no two alike, letters compared regardless of case as some
// file systems compare them. Character files of one name each add their folder's name,
// "same (a).pdf", and a number where even that is shared, "same (a, 2).pdf".
std::vector<std::filesystem::path> BatchPdfPaths(const std::filesystem::path& folder,
                                                 const std::vector<std::filesystem::path>& inputs);

}  // namespace ostrogar
