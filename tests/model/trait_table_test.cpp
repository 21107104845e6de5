/*
 * Checks that trait ids keep the positions and keys they have in the character file, since
 * otv::TraitKey maps a position to its stored key. It also checks that the spinner and value-edit
 * names in TraitInfo are unique across all rated values and keep their exact spellings.
 */
#include "generator/model/trait_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/trait_keys.h"

namespace ostrogar {
namespace {

TEST(TraitTable, TheTraitsKeepTheirPlacesAndSpellingsInTheCharacterFile) {
  const struct {
    TTraitId id;
    int position;
    const char* key;
  } cases[] = {{TTraitId::Kondycja, 1, "Kondycja"},    {TTraitId::Wola, 9, "Wola"},
               {TTraitId::Plywanie, 10, "Plywanie"},   {TTraitId::geografia, 49, "geografia"},
               {TTraitId::ZimnaKrew, 65, "ZimnaKrew"}, {TTraitId::Wiedza1, 73, "Wiedza1"},
               {TTraitId::wlasna3, 91, "wlasna3"},     {TTraitId::Wlasna4, 92, "Wlasna4"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Position(c.id), c.position);
    EXPECT_EQ(otv::TraitKey(c.position), c.key);
  }
  // The two totals follow the 92 traits, at 93 and 94.
  EXPECT_EQ(Position(TTraitId::SPunkty), 93);
  EXPECT_EQ(Position(TTraitId::SManewry), 94);
}

TEST(TraitTable, ControlNamesAreUniqueAndKeepTheirOddSpellings) {
  std::set<std::string_view> names;
  // A repeated spinner or value-edit name anywhere among the rated values fails; empty value-edit
  // names are skipped.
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
