#include "generator/model/trait_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/trait_keys.h"

namespace ostrogar {
namespace {

TEST(TraitTable, KeysFollowTheCharacterFileOrder) {
  for (TTraitId id : Traits()) {
    EXPECT_EQ(TraitInfo(id).key, id);
    EXPECT_EQ(TraitInfo(id).name, otv::TraitKey(Position(id)));
  }
}

TEST(TraitTable, ControlNamesAreUniqueAndKeepTheirOddSpellings) {
  std::set<std::string_view> names;
  for (TTraitId id : RatedValues()) {
    EXPECT_TRUE(names.insert(TraitInfo(id).spinner).second) << TraitInfo(id).spinner;
    if (!TraitInfo(id).valueEdit.empty()) {
      EXPECT_TRUE(names.insert(TraitInfo(id).valueEdit).second) << TraitInfo(id).valueEdit;
    }
  }
  EXPECT_EQ(TraitInfo(TTraitId::Sposzczeg).valueEdit, "TSzposzczeg");
  EXPECT_EQ(TraitInfo(TTraitId::Koncentracja).valueEdit, "MaskEdit24");
  EXPECT_EQ(TraitInfo(TTraitId::ZimnaKrew).spinner, "SZimna");
  EXPECT_EQ(TraitInfo(TTraitId::wlasna3).slotEdit, "EWlasna3");
}

}  // namespace
}  // namespace ostrogar
