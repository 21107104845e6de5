#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/fuzz_check.h"
#include "generator/powers/maneuver_catalogue.h"

// Any catalogue reads without a crash into entries that the file really holds (three lines
// each), with names cut to their length limit, and every entry can be shown.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const ostrogar::TManeuverCatalogue catalogue = ostrogar::ReadManeuverCatalogue(in);

  std::size_t entries = 0;
  for (const auto& list : catalogue.lists) {
    entries += list.size();
    for (const auto& maneuver : list) {
      // A name keeps at most the limit in bytes of the code page, up to three bytes each in UTF-8.
      FUZZ_CHECK(maneuver.Name.size() <= 3 * ostrogar::kManeuverNameLength);
      FUZZ_CHECK(!ostrogar::ManeuverItemText(maneuver).empty());
    }
  }
  // Each entry has a cost line and a level line that held a number, so at least "0\n0\n".
  FUZZ_CHECK(entries <= size / 4 + 1);
  return 0;
}
