/*
 * Builds made-up maneuver entries from the names in the shipped catalogue. ShippedNames reads that
 * catalogue once and keeps each name's length and all names' bytes. EachEntry draws letters from
 * those bytes with a generator built from a fixed seed, so each run yields the same entries.
 * RealisticList stores the entries in TManeuverRecords, and RealisticCatalogueFile writes them as
 * catalogue lines.
 */
#include "bench/realistic_catalogue.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

#include "common/text_lines.h"
#include "generator/powers/maneuver_catalogue.h"

namespace ostrogar::bench {
namespace {

struct TShippedNames {
  std::vector<std::size_t> lengths;  // in characters, one byte each in the code page
  std::string letters;               // every name's bytes, one after the other
};

// The names of the shipped catalogue, read from the source tree, in code page 1250.
const TShippedNames& ShippedNames() {
  // The lambda runs on the first call only; if the file cannot be opened it throws, and a later
  // call tries again.
  static const TShippedNames names = [] {
    std::ifstream file(OSTROGAR_SHIPPED_CATALOGUE, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " OSTROGAR_SHIPPED_CATALOGUE);
    const std::string text = otv::ReadWholeStream(file);
    otv::TLineSplitter lines(text);
    TShippedNames shipped;
    // Each group is a heading line, a count line, then three lines per entry: the name, then two
    // lines skipped here.
    for (int group = 0; group < kManeuverListCount; ++group) {
      lines.NextOrEmpty();
      const int count = std::stoi(std::string(lines.NextOrEmpty()));
      for (int i = 0; i < count; ++i) {
        const std::string_view name = lines.NextOrEmpty();
        shipped.lengths.push_back(name.size());
        shipped.letters.append(name);
        lines.NextOrEmpty();
        lines.NextOrEmpty();
      }
    }
    return shipped;
  }();
  return names;
}

// Calls `entry(nameBytes, cost, minLevel)` for `count` made-up entries.
template <typename TEntry>
void EachEntry(int count, TEntry&& entry) {
  const TShippedNames& shipped = ShippedNames();
  std::minstd_rand random(1250);
  // Needs at least one shipped letter, and the modulo below needs at least one shipped name.
  std::uniform_int_distribution<std::size_t> letter(0, shipped.letters.size() - 1);
  std::string name;
  for (int i = 0; i < count; ++i) {
    name.clear();
    const std::size_t length =
        shipped.lengths[static_cast<std::size_t>(i) % shipped.lengths.size()];
    for (std::size_t k = 0; k < length; ++k)
      name += shipped.letters[letter(random)];
    // Cost cycles through 1 to 7 and minLevel through 1 to 4; entry 9 gets cost 3 and minLevel 2.
    entry(name, 1 + i % 7, 1 + i % 4);
  }
}

}  // namespace

TManeuverRecords RealisticList(int count) {
  TManeuverRecords records;
  records.Reserve(static_cast<std::size_t>(count));
  EachEntry(count, [&records](const std::string& name, int cost, int minLevel) {
    records.AddCp1250(name, cost, minLevel);
  });
  return records;
}

std::string RealisticCatalogueFile(int perGroup) {
  std::string file;
  for (int group = 0; group < kManeuverListCount; ++group) {
    // Writes the same heading, count and three-lines-per-entry layout that ShippedNames reads.
    otv::AppendLine(file, "Manewry, grupa " + std::to_string(group + 1));
    otv::AppendLine(file, std::to_string(perGroup));
    EachEntry(perGroup, [&file](const std::string& name, int cost, int minLevel) {
      otv::AppendLine(file, name);
      otv::AppendLine(file, std::to_string(cost));
      otv::AppendLine(file, std::to_string(minLevel));
    });
  }
  return file;
}

}  // namespace ostrogar::bench
