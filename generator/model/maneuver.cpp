/*
 * Builds maneuver lists whose entries point into one piece of name text, which copies of a list
 * share until one of them changes. Each add appends the name to the text first, then AddEntry
 * records where the name starts and how long it is. A list that holds no data yet gets it on its
 * first add.
 */
#include "generator/model/maneuver.h"

#include <limits>
#include <stdexcept>

#include "common/cp1250.h"

namespace ostrogar {

TManeuverRecords::TManeuverRecords(std::initializer_list<TManeuver> maneuvers) {
  Reserve(maneuvers.size());
  for (const TManeuver& maneuver : maneuvers)
    Add(maneuver.Name, maneuver.Cost, maneuver.MinLevel);
}

// Creates the data on first use, and copies it while another list still shares it, so a change
// never shows through a copy.
TManeuverRecords::TData& TManeuverRecords::Mutable() {
  if (!data_) {
    data_ = std::make_shared<TData>();
  } else if (data_.use_count() > 1) {
    data_ = std::make_shared<TData>(*data_);
  }
  return *data_;
}

void TManeuverRecords::Reserve(std::size_t count, std::size_t nameBytes) {
  TData& data = Mutable();
  data.entries.reserve(count);
  data.names.reserve(nameBytes);
}

template <typename TAddName>
void TManeuverRecords::AddWith(TAddName&& addName, std::int32_t cost, std::int32_t minLevel) {
  // A list being read holds its data alone: only a shared one is copied first.
  TData& data = data_ && data_.use_count() == 1 ? *data_ : Mutable();
  // The start is taken before the name is appended, so AddEntry reads the name's length as
  // everything after it.
  const std::size_t start = data.names.size();
  addName(data.names);
  AddEntry(start, cost, minLevel);
}

std::size_t TManeuverRecords::AppendNameCp1250(std::string_view nameBytes) {
  TData& data = data_ && data_.use_count() == 1 ? *data_ : Mutable();
  const std::size_t start = data.names.size();
  otv::AppendAsUtf8(data.names, nameBytes);
  return start;
}

void TManeuverRecords::AddEntry(std::size_t start, std::int32_t cost, std::int32_t minLevel) {
  TData& data = *data_;
  // Entries keep 32-bit offsets: a name that would pass them is cut from the text again before the
  // throw, which leaves the list as it was.
  if (data.names.size() > std::numeric_limits<std::uint32_t>::max()) {
    data.names.resize(start);
    throw std::length_error("maneuver names beyond 4 GiB");
  }
  data.entries.push_back({static_cast<std::uint32_t>(start),
                          static_cast<std::uint32_t>(data.names.size() - start), cost, minLevel});
}

void TManeuverRecords::Add(std::string_view name, std::int32_t cost, std::int32_t minLevel) {
  AddWith([name](std::string& names) { names.append(name); }, cost, minLevel);
}

void TManeuverRecords::AddCp1250(std::string_view nameBytes, std::int32_t cost,
                                 std::int32_t minLevel) {
  AddWith([nameBytes](std::string& names) { otv::AppendAsUtf8(names, nameBytes); }, cost, minLevel);
}

bool TManeuverRecords::operator==(const TManeuverRecords& other) const {
  // Lists that do not share their data compare entry by entry, by name text, cost and minimum
  // level.
  if (SharesWith(other)) return true;
  if (size() != other.size()) return false;
  for (std::size_t i = 0; i < size(); ++i)
    if ((*this)[i] != other[i]) return false;
  return true;
}

}  // namespace ostrogar
