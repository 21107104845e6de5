#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generator/model/shared_vector.h"

namespace ostrogar {

// One entry of the maneuver catalogue. It never changes after loading.
struct TManeuver {
  std::string Name;
  std::int32_t Cost = 0;
  std::int32_t MinLevel = 0;
  bool operator==(const TManeuver&) const = default;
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
  TSharedVector<TManeuver> records;
  TSharedVector<TManeuverItem> items;
  bool operator==(const TManeuverList&) const = default;
};

}  // namespace ostrogar
