#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "generator/model/counter.h"
#include "generator/model/field_ids.h"
#include "generator/model/trait_id.h"

// The derived statistics of the summary page, one row each: the field that shows the value, what
// it is computed from, and its formula. The full recomputation runs every row in order; a
// release of a spinner, the step of a defence attribute and the change of a defence modifier
// run the rows that read what they changed. A formula sees only the inputs its row names, so the
// row also says when the value must be computed again.
namespace ostrogar {

constexpr std::int32_t MaxOf4(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  return std::max({a, b, c, d});
}

inline constexpr std::size_t kHealthStageCount = 4;

// The four health stage thresholds (healthy, bruised, wounded, dying) for a vitality z: z cut
// into four nearly equal parts, the larger parts first, summed up.
constexpr std::array<std::int32_t, 4> SplitVitality(std::int32_t z) {
  const std::int32_t q = z / 4;
  const std::int32_t r = z % 4;
  const std::int32_t a1 = r >= 1 ? q + 1 : q;
  const std::int32_t a2 = r >= 2 ? q + 1 : q;
  const std::int32_t a3 = r >= 3 ? q + 1 : q;
  return {a1, Wrap32(std::int64_t{a1} + a2), Wrap32(std::int64_t{a1} + a2 + a3), z};
}

// The points of each health stage from its threshold: those above the highest threshold before
// it. A threshold below an earlier one (only an edited file has one) leaves its stage empty.
constexpr std::array<std::int64_t, kHealthStageCount> HealthStagePoints(
    const std::array<std::int32_t, kHealthStageCount>& limits) {
  std::array<std::int64_t, kHealthStageCount> points{};
  std::int64_t before = 0;
  for (std::size_t stage = 0; stage < limits.size(); ++stage) {
    points[stage] = std::max<std::int64_t>(0, limits[stage] - before);
    before = std::max<std::int64_t>(before, limits[stage]);
  }
  return points;
}

// The modifier of a defence block for the level of Zwinnosc or Wola: 1, 1, 2, 2, 3, ...
constexpr std::int32_t DefenceModifier(std::int64_t level) {
  return Wrap32((level + 1) / 2);
}

// One input of a formula: the level of a trait, the number shown in the field of an earlier row
// (the defences read their modifier back, the health stages the vitality), or the dryad bonus.
struct TDerivedInput {
  enum class TKind : std::uint8_t { Level, Shown, DryadBonus };
  TKind kind;
  TTraitId trait{};
  TTextField field{};
};

constexpr TDerivedInput LevelOf(TTraitId trait) {
  return {TDerivedInput::TKind::Level, trait, {}};
}
constexpr TDerivedInput ShownIn(TTextField field) {
  return {TDerivedInput::TKind::Shown, {}, field};
}
inline constexpr TDerivedInput kDryadBonus{TDerivedInput::TKind::DryadBonus};

inline constexpr std::size_t kMostDerivedInputs = 7;

// The inputs of one row, in the order its formula takes them.
class TDerivedInputs {
 public:
  constexpr TDerivedInputs(std::initializer_list<TDerivedInput> inputs) {
    if (inputs.size() > kMostDerivedInputs) throw "a formula takes at most kMostDerivedInputs";
    for (const TDerivedInput& input : inputs)
      inputs_[count_++] = input;
  }
  constexpr std::size_t size() const { return count_; }
  constexpr const TDerivedInput& operator[](std::size_t i) const { return inputs_[i]; }
  constexpr const TDerivedInput* begin() const { return inputs_.data(); }
  constexpr const TDerivedInput* end() const { return inputs_.data() + count_; }

 private:
  std::array<TDerivedInput, kMostDerivedInputs> inputs_{};
  std::size_t count_ = 0;
};

using TDerivedInputValues = std::array<std::int64_t, kMostDerivedInputs>;
using TDerivedFormula = std::int64_t (*)(const TDerivedInputValues&);

// When a row is computed besides the full recomputation.
enum class TDerivedTiming : std::uint8_t {
  // On the release of the spinner of any trait of the kind it reads (attributes or skills),
  // directly or through the fields it reads back.
  OnRelease,
  // By the change rule of the trait it reads, from the level being reached, at the step itself;
  // a release leaves it alone.
  OnStep,
};

struct TDerivedValue {
  TTextField field;
  TDerivedFormula formula;
  TDerivedInputs reads;
  TDerivedTiming timing = TDerivedTiming::OnRelease;
};

namespace derived_formulas {

using In = TDerivedInputValues;

constexpr std::int64_t Modifier(const In& in) {
  return DefenceModifier(in[0]);
}
constexpr std::int64_t Copy(const In& in) {
  return in[0];
}
constexpr std::int64_t Sum(const In& in) {
  return in[0] + in[1];
}
// Twice the best of four skills plus two attributes, and the dryad bonus on top.
constexpr std::int64_t ActionPool(const In& in) {
  const auto level = [&](std::size_t i) { return static_cast<std::int32_t>(in[i]); };
  const std::int64_t best = MaxOf4(level(0), level(1), level(2), level(3));
  return 2 * (best + in[4] + in[5]) + in[6];
}
template <std::size_t Stage>
constexpr std::int64_t HealthStage(const In& in) {
  return SplitVitality(Wrap32(in[0]))[Stage];
}

}  // namespace derived_formulas

// In the order the formulas build on each other.
inline constexpr auto kDerivedValues = [] {
  using T = TTraitId;
  using F = TTextField;
  using namespace derived_formulas;
  using When = TDerivedTiming;
  return std::array{
      TDerivedValue{F::FMod, Modifier, {LevelOf(T::Zwinnosc)}, When::OnStep},
      TDerivedValue{F::FD, Copy, {ShownIn(F::FMod)}},
      TDerivedValue{F::FB, Sum, {ShownIn(F::FMod), LevelOf(T::Walkabronia)}},
      TDerivedValue{F::FW, Sum, {ShownIn(F::FMod), LevelOf(T::Walkawrecz)}},
      TDerivedValue{F::MMod, Modifier, {LevelOf(T::Wola)}, When::OnStep},
      TDerivedValue{F::MC, Sum, {ShownIn(F::MMod), LevelOf(T::Magia)}},
      TDerivedValue{F::MM, Sum, {ShownIn(F::MMod), LevelOf(T::Modlitwy)}},
      TDerivedValue{F::MZ, Sum, {ShownIn(F::MMod), LevelOf(T::Znaki)}},
      TDerivedValue{F::Eszm, [](const In& in) { return 8 * in[0] + 16; }, {LevelOf(T::Poruszanie)}},
      TDerivedValue{
          F::Eszybw, [](const In& in) { return 5 * in[0] + 5; }, {LevelOf(T::Poruszanie)}},
      TDerivedValue{F::Eudzw, [](const In& in) { return 5 * in[0] + 10; }, {LevelOf(T::Sila)}},
      TDerivedValue{F::Eudzwm, [](const In& in) { return 50 * in[0] - 10; }, {LevelOf(T::Sila)}},
      TDerivedValue{F::EZyw, [](const In& in) { return 3 * in[0] + 20; }, {LevelOf(T::Kondycja)}},
      TDerivedValue{
          F::EPW,
          ActionPool,
          {LevelOf(T::Walkawrecz), LevelOf(T::Walkabronia), LevelOf(T::Strzelanie),
           LevelOf(T::Rzucanie), LevelOf(T::Zwinnosc), LevelOf(T::Kondycja), kDryadBonus}},
      TDerivedValue{
          F::EPM,
          ActionPool,
          {LevelOf(T::Magia), LevelOf(T::Modlitwy), LevelOf(T::Znaki), LevelOf(T::Koncentracja),
           LevelOf(T::Wola), LevelOf(T::Zrecznosc), kDryadBonus}},
      TDerivedValue{F::EZdrowy, HealthStage<0>, {ShownIn(F::EZyw)}},
      TDerivedValue{F::EPoobijany, HealthStage<1>, {ShownIn(F::EZyw)}},
      TDerivedValue{F::EPokaleczony, HealthStage<2>, {ShownIn(F::EZyw)}},
      TDerivedValue{F::EUmierajacy, HealthStage<3>, {ShownIn(F::EZyw)}},
  };
}();

}  // namespace ostrogar
