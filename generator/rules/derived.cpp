#include "generator/rules/derived.h"

#include "generator/powers/maneuver_tab.h"

namespace ostrogar {
namespace {

using TKind = TDerivedInput::TKind;

constexpr std::size_t kRowCount = kDerivedValues.size();

// The row that shows a field; the row count when no row does.
constexpr std::size_t RowOf(TTextField field) {
  for (std::size_t row = 0; row < kRowCount; ++row) {
    if (kDerivedValues[row].field == field) return row;
  }
  return kRowCount;
}

// No field has two rows, and every field a row reads back has an earlier row: one pass in the
// table's order computes each value from values already brought up to date.
constexpr bool ReadsBackOnlyEarlierRows() {
  for (std::size_t row = 0; row < kRowCount; ++row) {
    if (RowOf(kDerivedValues[row].field) != row) return false;
    for (const TDerivedInput& input : kDerivedValues[row].reads) {
      if (input.kind == TKind::Shown && RowOf(input.field) >= row) return false;
    }
  }
  return true;
}
static_assert(ReadsBackOnlyEarlierRows());

// Whether a row reads a trait that `counts`, directly or through the fields it reads back.
template <typename Predicate>
constexpr bool ReadsTrait(std::size_t row, Predicate counts) {
  for (const TDerivedInput& input : kDerivedValues[row].reads) {
    if (input.kind == TKind::Level && counts(input.trait)) return true;
    if (input.kind == TKind::Shown && ReadsTrait(RowOf(input.field), counts)) return true;
  }
  return false;
}

constexpr bool ReadsBack(std::size_t row, TTextField field) {
  for (const TDerivedInput& input : kDerivedValues[row].reads) {
    if (input.kind == TKind::Shown && input.field == field) return true;
  }
  return false;
}

constexpr bool ComputedOn(std::size_t row, TDerivedTiming timing) {
  return kDerivedValues[row].timing == timing;
}

// The rows one recomputation runs, in the table's order.
class TRowSelection {
 public:
  template <typename Predicate>
  constexpr explicit TRowSelection(Predicate keep) {
    for (std::size_t row = 0; row < kRowCount; ++row) {
      if (keep(row)) rows_[count_++] = static_cast<std::uint8_t>(row);
    }
  }
  constexpr const std::uint8_t* begin() const { return rows_.data(); }
  constexpr const std::uint8_t* end() const { return rows_.data() + count_; }

 private:
  std::array<std::uint8_t, kRowCount> rows_{};
  std::size_t count_ = 0;
};

constexpr TRowSelection kEveryRow([](std::size_t) { return true; });
constexpr TRowSelection kStepRows([](std::size_t row) {
  return ComputedOn(row, TDerivedTiming::OnStep);
});
constexpr TRowSelection kAttributeReleaseRows([](std::size_t row) {
  return ComputedOn(row, TDerivedTiming::OnRelease) && ReadsTrait(row, IsAttribute);
});
constexpr TRowSelection kSkillReleaseRows([](std::size_t row) {
  return ComputedOn(row, TDerivedTiming::OnRelease) && ReadsTrait(row, IsSkill);
});
constexpr TRowSelection kPhysicalDefenceRows([](std::size_t row) {
  return ReadsBack(row, TTextField::FMod);
});
constexpr TRowSelection kMagicalDefenceRows([](std::size_t row) {
  return ReadsBack(row, TTextField::MMod);
});

constexpr bool EntersDerivedValue(TTraitId trait) {
  for (std::size_t row = 0; row < kRowCount; ++row) {
    if (ReadsTrait(row, [trait](TTraitId read) { return read == trait; })) return true;
  }
  return false;
}

std::int64_t InputValue(const TCharacterSheet& sheet, const TDerivedInput& input) {
  switch (input.kind) {
    case TKind::Level:
      return sheet.TraitValue(input.trait);
    case TKind::Shown:
      return sheet.Number(input.field);
    case TKind::DryadBonus:
      break;
  }
  return sheet.pools.driada_dod_punkty;
}

// Computes one row; `levelOf` gives the level of each trait it reads.
template <typename LevelOf>
void Compute(TCharacterSheet& sheet, const TDerivedValue& row, LevelOf levelOf) {
  TDerivedInputValues inputs{};
  std::size_t i = 0;
  for (const TDerivedInput& input : row.reads) {
    inputs[i++] = input.kind == TKind::Level ? levelOf(input.trait) : InputValue(sheet, input);
  }
  sheet.SetNumber(row.field, Wrap32(row.formula(inputs)));
}

void Recompute(TCharacterSheet& sheet, const TRowSelection& rows) {
  const auto storedLevel = [&sheet](TTraitId trait) { return sheet.TraitValue(trait); };
  for (std::size_t row : rows)
    Compute(sheet, kDerivedValues[row], storedLevel);
}

}  // namespace

void RecomputeDerived(TCharacterSheet& sheet) {
  Recompute(sheet, kEveryRow);
}

void ShowStepValues(TCharacterSheet& sheet, TTraitId trait, int level) {
  const auto levelReached = [&sheet, trait, level](TTraitId read) {
    return read == trait ? level : sheet.TraitValue(read);
  };
  for (std::size_t row : kStepRows) {
    const auto isStepped = [trait](TTraitId read) { return read == trait; };
    if (ReadsTrait(row, isStepped)) Compute(sheet, kDerivedValues[row], levelReached);
  }
}

void WritePhysicalDefences(TCharacterSheet& sheet) {
  Recompute(sheet, kPhysicalDefenceRows);
}

void WriteMagicalDefences(TCharacterSheet& sheet) {
  Recompute(sheet, kMagicalDefenceRows);
}

void FModChange(TCharacterSheet& sheet) {
  WritePhysicalDefences(sheet);
  WriteMagicalDefences(sheet);
}

void MModChange(TCharacterSheet& sheet) {
  FModChange(sheet);
}

void SKondycjaMouseUp(TCharacterSheet& sheet, TTraitId /*spinner*/) {
  Recompute(sheet, kAttributeReleaseRows);
}

void SWalkabroniaMouseUp(TCharacterSheet& sheet, TTraitId spinner) {
  Recompute(sheet, kSkillReleaseRows);
  if (GovernsManeuvers(spinner)) TabManewryShow(sheet);
}

TReleaseRule ReleaseRuleOf(TTraitId trait) {
  if (IsAttribute(trait) && EntersDerivedValue(trait)) return SKondycjaMouseUp;
  if (IsSkill(trait) && (EntersDerivedValue(trait) || GovernsManeuvers(trait))) {
    return SWalkabroniaMouseUp;
  }
  return nullptr;
}

}  // namespace ostrogar
