#include "generator/model/field_catalogue.h"

#include <algorithm>

// The catalogue is checked here once rather than in every file that reads it.
namespace ostrogar {
namespace {

static_assert(FollowsEnumOrder(kTextFieldRows, kTextFieldNames.size()));
static_assert(FollowsEnumOrder(kLinesFieldRows, kLinesFieldNames.size()));
static_assert(FollowsEnumOrder(kCheckFieldRows, kCheckFieldNames.size()));
static_assert(FollowsEnumOrder(kSliderFieldRows, kSliderFieldNames.size()));

// No two controls of the window share an object name, whatever kind of field they show.
constexpr bool ObjectNamesAreUnique() {
  std::array<std::string_view, kTextFieldNames.size() + kLinesFieldNames.size() +
                                   kCheckFieldNames.size() + kSliderFieldNames.size()>
      names{};
  auto next = names.begin();
  next = std::copy(kTextFieldNames.begin(), kTextFieldNames.end(), next);
  next = std::copy(kLinesFieldNames.begin(), kLinesFieldNames.end(), next);
  next = std::copy(kCheckFieldNames.begin(), kCheckFieldNames.end(), next);
  std::copy(kSliderFieldNames.begin(), kSliderFieldNames.end(), next);
  std::sort(names.begin(), names.end());
  return std::adjacent_find(names.begin(), names.end()) == names.end();
}
static_assert(ObjectNamesAreUnique());

constexpr std::array kEveryGroup = {kPhysicalDefences, kMagicalDefences, kActionPoints,
                                    kMovementAndLoad,  kHealthStages,    kPersonality};

static_assert(kSummaryValues.count <= kMostGroupFields);

// A field stands in one block of the sheets at most, and every field of such a block has a name
// on the sheets.
constexpr bool GroupsAreSound() {
  std::array<int, kTextFieldNames.size()> seen{};
  for (const TFieldGroup& group : kEveryGroup) {
    if (group.count > kMostGroupFields) return false;
    for (const TTextField field : group) {
      if (++seen[IndexOf(field)] > 1 || RowOf(field).sheetName.empty()) return false;
    }
  }
  return true;
}
static_assert(GroupsAreSound());

}  // namespace
}  // namespace ostrogar
