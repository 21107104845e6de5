#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/input_iterator.h"
#include "generator/model/shared_vector.h"

namespace ostrogar {

// One entry of the maneuver catalogue. It never changes after loading. The name is a view into
// the list that holds the entry (or into whatever text it was made from).
struct TManeuver {
  std::string_view Name;
  std::int32_t Cost = 0;
  std::int32_t MinLevel = 0;
  bool operator==(const TManeuver&) const = default;
};

// The entries of one catalogue list with the text of all their names in one piece, so that a
// catalogue of millions of entries takes no allocation per name. Copies share the entries: the
// catalogue is shared by every undo step instead of copied. Adding to a list that shares its
// entries first takes a copy of its own.
class TManeuverRecords {
 public:
  class TIterator : public otv::TInputIterator<TIterator, TManeuver> {
   public:
    TIterator(const TManeuverRecords* records, std::size_t index)
        : records_(records), index_(index) {}
    TManeuver operator*() const { return (*records_)[index_]; }
    void Advance() { ++index_; }
    bool operator==(const TIterator& other) const { return index_ == other.index_; }

   private:
    const TManeuverRecords* records_;
    std::size_t index_;
  };

  TManeuverRecords() = default;
  // Copies the names.
  TManeuverRecords(std::initializer_list<TManeuver> maneuvers);

  // Room for `count` maneuvers whose names take about `nameBytes` in all: a list read from a large
  // catalogue is then not moved again and again as it grows.
  void Reserve(std::size_t count, std::size_t nameBytes = 0);
  // Copies the name, UTF-8 text.
  void Add(std::string_view name, std::int32_t cost, std::int32_t minLevel);
  // The same with a name of code page 1250 bytes.
  void AddCp1250(std::string_view nameBytes, std::int32_t cost, std::int32_t minLevel);
  // The same, the name copied before `readNumbers` gives the cost and the minimum level: a
  // reader's line then need not last beyond the next line read. A throw adds nothing.
  template <typename TReadNumbers>
  void AddCp1250Then(std::string_view nameBytes, TReadNumbers&& readNumbers) {
    const std::size_t start = AppendNameCp1250(nameBytes);
    try {
      const auto [cost, minLevel] = readNumbers();
      AddEntry(start, cost, minLevel);
    } catch (...) {
      data_->names.resize(start);
      throw;
    }
  }

  std::size_t size() const { return data_ ? data_->entries.size() : 0; }
  bool empty() const { return size() == 0; }
  TManeuver operator[](std::size_t i) const {
    const TEntry& entry = data_->entries[i];
    return {std::string_view(data_->names).substr(entry.nameStart, entry.nameLength), entry.cost,
            entry.minLevel};
  }
  TIterator begin() const { return {this, 0}; }
  TIterator end() const { return {this, size()}; }

  // True when both share their entries: adding to either would have ended the sharing.
  bool SharesWith(const TManeuverRecords& other) const { return data_ == other.data_; }
  bool operator==(const TManeuverRecords& other) const;

 private:
  // 16 bytes an entry: the names of a list may take up to 4 GiB.
  struct TEntry {
    std::uint32_t nameStart = 0;
    std::uint32_t nameLength = 0;
    std::int32_t cost = 0;
    std::int32_t minLevel = 0;
  };
  struct TData {
    std::string names;
    std::vector<TEntry> entries;
  };

  TData& Mutable();
  // Takes the name that `addName` appends to the names.
  template <typename TAddName>
  void AddWith(TAddName&& addName, std::int32_t cost, std::int32_t minLevel);
  // Appends a name to the names; gives where it starts.
  std::size_t AppendNameCp1250(std::string_view nameBytes);
  // The entry of the name from `start` to the end of the names.
  void AddEntry(std::size_t start, std::int32_t cost, std::int32_t minLevel);

  std::shared_ptr<TData> data_;
};

// What the character made of one catalogue entry: whether it is taken (`Checked`), and how its
// check list item shows. The check mark equals `Checked` except for the moment between the
// user's click and the check action. These live apart from the entries so that the catalogue,
// which may hold millions of entries, is shared by every undo step instead of copied.
struct TManeuverItem {
  bool Checked = false;
  bool checkMark = false;
  bool enabled = true;
  bool operator==(const TManeuverItem&) const = default;
};

// One maneuver check list: record i of the catalogue is shown by item i.
struct TManeuverList {
  TManeuverRecords records;
  TSharedVector<TManeuverItem> items;
  bool operator==(const TManeuverList&) const = default;
};

}  // namespace ostrogar
