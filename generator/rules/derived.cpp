#include "generator/rules/derived.h"

#include <utility>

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
      if (keep(row)) rows_[count_++] = row;
    }
  }
  constexpr std::size_t size() const { return count_; }
  constexpr std::size_t operator[](std::size_t i) const { return rows_[i]; }

 private:
  std::array<std::size_t, kRowCount> rows_{};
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

// The row of each field that has one, for reading a value back.
constexpr auto kRowOfField = [] {
  std::array<std::size_t, kTextFieldCount> rows{};
  for (std::size_t row = 0; row < kRowCount; ++row)
    rows[IndexOf(kDerivedValues[row].field)] = row;
  return rows;
}();

// One recomputation. Rows and their inputs are template arguments, so that the compiler sees
// each formula and what it reads as it would in code written out by hand. A value read back from
// a field is read once per pass: only the pass itself writes such a field, and it keeps what it
// wrote.
class TPass {
 public:
  explicit TPass(TCharacterSheet& sheet) : sheet_(sheet) {}

  // Takes the level of the trait `stepped` as `level`, the level a step is reaching.
  TPass(TCharacterSheet& sheet, TTraitId stepped, int level)
      : sheet_(sheet), stepped_(stepped), level_(level) {}

  template <std::size_t Row>
  void Compute() {
    constexpr TDerivedFormula formula = kDerivedValues[Row].formula;
    const auto inputs = Inputs<Row>(std::make_index_sequence<kDerivedValues[Row].reads.size()>{});
    Keep(Row, Wrap32(formula(inputs)));
    sheet_.SetNumber(kDerivedValues[Row].field, values_[Row]);
  }

 private:
  template <std::size_t Row, std::size_t... I>
  TDerivedInputValues Inputs(std::index_sequence<I...>) {
    return {Read<kDerivedValues[Row].reads[I]>()...};
  }

  template <TDerivedInput Input>
  std::int64_t Read() {
    if constexpr (Input.kind == TKind::Level) {
      return Input.trait == stepped_ ? level_ : sheet_.TraitValue(Input.trait);
    } else if constexpr (Input.kind == TKind::Shown) {
      constexpr std::size_t source = kRowOfField[IndexOf(Input.field)];
      if (!known_[source]) Keep(source, sheet_.Number(Input.field));
      return values_[source];
    } else {
      return sheet_.pools.driada_dod_punkty;
    }
  }

  void Keep(std::size_t row, std::int32_t value) {
    values_[row] = value;
    known_[row] = true;
  }

  TCharacterSheet& sheet_;
  TTraitId stepped_{};  // none unless given: no trait has the value 0
  int level_ = 0;
  std::array<std::int32_t, kRowCount> values_{};
  std::array<bool, kRowCount> known_{};
};

// Computes, in order, the rows of the selection that `keep` accepts.
template <const TRowSelection& Rows, typename Predicate, std::size_t... I>
void ComputeRows(TPass& pass, Predicate keep, std::index_sequence<I...>) {
  ((keep(Rows[I]) ? pass.Compute<Rows[I]>() : void()), ...);
}

template <const TRowSelection& Rows>
void Recompute(TCharacterSheet& sheet) {
  TPass pass(sheet);
  ComputeRows<Rows>(
      pass, [](std::size_t) { return true; }, std::make_index_sequence<Rows.size()>{});
}

}  // namespace

void RecomputeDerived(TCharacterSheet& sheet) {
  Recompute<kEveryRow>(sheet);
}

void ShowStepValues(TCharacterSheet& sheet, TTraitId trait, int level) {
  const auto isStepped = [trait](TTraitId read) { return read == trait; };
  const auto readsStepped = [&isStepped](std::size_t row) { return ReadsTrait(row, isStepped); };
  TPass pass(sheet, trait, level);
  ComputeRows<kStepRows>(pass, readsStepped, std::make_index_sequence<kStepRows.size()>{});
}

void WritePhysicalDefences(TCharacterSheet& sheet) {
  Recompute<kPhysicalDefenceRows>(sheet);
}

void WriteMagicalDefences(TCharacterSheet& sheet) {
  Recompute<kMagicalDefenceRows>(sheet);
}

void FModChange(TCharacterSheet& sheet) {
  WritePhysicalDefences(sheet);
  WriteMagicalDefences(sheet);
}

void MModChange(TCharacterSheet& sheet) {
  FModChange(sheet);
}

void SKondycjaMouseUp(TCharacterSheet& sheet, TTraitId /*spinner*/) {
  Recompute<kAttributeReleaseRows>(sheet);
}

void SWalkabroniaMouseUp(TCharacterSheet& sheet, TTraitId spinner) {
  Recompute<kSkillReleaseRows>(sheet);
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
