/*
 * Builds a gtest assertion result that succeeds when two sheet states match. Otherwise it lists,
 * one line each, every trait, the point pools, every text field and every entry of the lines,
 * check box, slider and maneuver arrays that differs. Traits and text fields also print their
 * expected and actual values; the other groups are only named.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "generator/model/character_sheet.h"
#include "generator/model/trait_table.h"

// Compares two whole sheets field by field and names every field that differs, so that a failed
// comparison says where the characters part.
namespace ostrogar::testing {

namespace detail {

// Uses only operator==, negated, so any type compared here needs nothing more than equality.
inline void Compare(std::ostringstream& out, const std::string& what, const auto& expected,
                    const auto& actual) {
  if (!(expected == actual)) out << "\n  " << what << " differs";
}

template <typename Array>
void CompareEach(std::ostringstream& out, const char* group, const Array& expected,
                 const Array& actual) {
  // Walks the indices of expected and reads actual at the same index, labelling each entry by
  // group and index, e.g. "slider #2 differs".
  for (std::size_t i = 0; i < expected.size(); ++i)
    Compare(out, std::string(group) + " #" + std::to_string(i), expected[i], actual[i]);
}

}  // namespace detail

inline ::testing::AssertionResult SameSheet(const TSheetState& expected,
                                            const TSheetState& actual) {
  std::ostringstream out;
  for (TTraitId id : RatedValues()) {
    // Position is 1-based, so a trait at position 1 is read from slot 0.
    const auto slot = static_cast<std::size_t>(Position(id) - 1);
    const TTrait& want = expected.traits[slot];
    const TTrait& got = actual.traits[slot];
    if (want == got) continue;
    out << "\n  trait " << TraitInfo(id).spinner << ": expected " << want.min << '/' << want.max
        << '/' << want.value << '/' << want.nie_wrodzona << " '" << want.slotName << "', got "
        << got.min << '/' << got.max << '/' << got.value << '/' << got.nie_wrodzona << " '"
        << got.slotName << "'";
  }
  detail::Compare(out, "point pools", expected.pools, actual.pools);
  for (std::size_t i = 0; i < expected.texts.size(); ++i) {
    // The whole text state is compared but only its text is printed, hence the note about colour,
    // visibility or state.
    if (expected.texts[i] == actual.texts[i]) continue;
    out << "\n  text field #" << i << ": expected '" << expected.texts[i].text << "', got '"
        << actual.texts[i].text << "' (or its colour, visibility or state)";
  }
  detail::CompareEach(out, "lines field", expected.lines, actual.lines);
  detail::CompareEach(out, "check box", expected.checks, actual.checks);
  detail::CompareEach(out, "slider", expected.sliders, actual.sliders);
  detail::CompareEach(out, "maneuver list", expected.maneuvers, actual.maneuvers);
  // An empty report means no group recorded a difference.
  if (out.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the sheets differ:" << out.str();
}

}  // namespace ostrogar::testing
