#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ostrogar {

// One entry of the maneuver catalogue and whether the character has taken it.
struct TManeuver {
  std::string Name;
  std::int32_t Cost = 0;
  std::int32_t MinLevel = 0;
  bool Checked = false;
  bool operator==(const TManeuver&) const = default;
};

// What one item of a maneuver check list shows. Its check mark equals the record's Checked
// except for the moment between the user's click and the check action.
struct TManeuverItem {
  bool checkMark = false;
  bool enabled = true;
  bool operator==(const TManeuverItem&) const = default;
};

// One maneuver check list: record i of the catalogue is shown by item i.
struct TManeuverList {
  std::vector<TManeuver> records;
  std::vector<TManeuverItem> items;
  bool operator==(const TManeuverList&) const = default;
};

}  // namespace ostrogar
