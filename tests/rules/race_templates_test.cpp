#include "generator/rules/race_templates.h"

#include <gtest/gtest.h>

namespace ostrogar {
namespace {

TEST(RaceTemplates, TheBlankEntryHasNoTemplate) {
  EXPECT_FALSE(RaceTemplate(15).has_value());
  EXPECT_FALSE(RaceTemplate(-1).has_value());
  EXPECT_EQ(RaceEntry(15), "Czysta postać");
}

}  // namespace
}  // namespace ostrogar
