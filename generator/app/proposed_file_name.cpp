/*
 * Joins name, dash, race and extension, then turns every slash and NUL into an underscore: name
 * "A/B", race "Elf", ".txt" gives "A_B-Elf.txt".
 */
#include "generator/app/proposed_file_name.h"

#include <algorithm>

namespace ostrogar {

std::string ProposedFileName(std::string_view name, std::string_view race,
                             std::string_view extension) {
  std::string proposed = std::string(name) + "-" + std::string(race) + std::string(extension);
  std::replace(proposed.begin(), proposed.end(), '/', '_');
  std::replace(proposed.begin(), proposed.end(), '\0', '_');
  return proposed;
}

}  // namespace ostrogar
