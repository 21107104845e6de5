#include "common/otv_lines.h"

#include <algorithm>
#include <optional>
#include <type_traits>

namespace otv {

// The table is checked once, here, as it is compiled.
namespace file_parts {

template <class T>
struct TElement {
  using type = T;
};
template <class T, std::size_t N>
struct TElement<std::array<T, N>> {
  using type = T;
};

template <class TMember>
struct TMemberValue;
template <class T>
struct TMemberValue<T D::*> {
  using type = T;
};

template <class T, class... TAnyOf>
constexpr bool kIsOneOf = (std::is_same_v<T, TAnyOf> || ...);

// Whether the kind of a part fits the value its lines carry, and a block carries an array.
constexpr bool KindFitsValue(const TFilePart& part) {
  return std::visit(
      [&](auto member) {
        if constexpr (std::is_same_v<decltype(member), std::monostate>) {
          return part.kind == K::VersionText && part.lines == 1;
        } else {
          using TValue = typename TMemberValue<decltype(member)>::type;
          using T = typename TElement<TValue>::type;
          if (kIsBlock<TValue> == (part.lines == 1)) return false;
          switch (part.kind) {
            case K::Number:
              return kIsOneOf<T, std::int16_t, std::int32_t>;
            case K::Flag:
              return kIsOneOf<T, bool>;
            case K::Text:
            case K::NumberText:
              return kIsOneOf<T, std::string>;
            case K::LineList:
              return kIsOneOf<T, std::vector<std::string>>;
            case K::VersionText:
              return false;
          }
          return false;
        }
      },
      part.field);
}

// Whether each element of an array by trait is carried by exactly one line.
template <class TValue>
constexpr bool CarriedOnce(TValue D::*array) {
  constexpr int size = static_cast<int>(std::tuple_size_v<TValue>);
  std::array<int, size> carried{};
  for (const TFilePart& part : kFileParts) {
    // holds_alternative and get, not get_if: a sanitizing build cannot compare the address of
    // a constant table's member with null while evaluating a constant.
    if (!std::holds_alternative<TValue D::*>(part.field)) continue;
    if (std::get<TValue D::*>(part.field) != array) continue;
    const int first = part.firstTrait - (kTraitCount - size + 1);
    if (first < 0 || first + part.lines > size) return false;
    for (int i = 0; i < part.lines; ++i)
      ++carried[static_cast<std::size_t>(first + i)];
  }
  for (int count : carried)
    if (count != 1) return false;
  return true;
}

// Whether no two parts of one line carry the same value.
constexpr bool EachValueOnce() {
  for (std::size_t i = 0; i < kFileParts.size(); ++i) {
    for (std::size_t j = i + 1; j < kFileParts.size(); ++j) {
      const TFilePart& a = kFileParts[i];
      if (a.lines == 1 && a.kind != K::VersionText && a.field == kFileParts[j].field) return false;
    }
  }
  return true;
}

// How many parts the fixed lines take; 0 when they do not end between two parts.
constexpr std::size_t FixedPartCount() {
  int lines = 0;
  std::size_t parts = 0;
  while (lines < kFixedLineCount && parts < kFileParts.size())
    lines += kFileParts[parts++].lines;
  return lines == kFixedLineCount ? parts : 0;
}

// Whether every fixed line has a label and no line of the tail has one, and whether the parts
// of the versions come in their order.
constexpr bool LabelsAndVersionsInOrder() {
  std::optional<TFileVersion> newest;
  for (std::size_t i = 0; i < kFileParts.size(); ++i) {
    const TFilePart& part = kFileParts[i];
    if (part.label.text.empty() != (i >= FixedPartCount())) return false;
    if (!part.opens) continue;
    if (part.kind != K::VersionText || (newest && *part.opens <= *newest)) return false;
    newest = part.opens;
  }
  return true;
}

}  // namespace file_parts

static_assert(std::all_of(kFileParts.begin(), kFileParts.end(), file_parts::KindFitsValue));
static_assert(file_parts::CarriedOnce(&TCharacterFileData::minima) &&
              file_parts::CarriedOnce(&TCharacterFileData::maxima) &&
              file_parts::CarriedOnce(&TCharacterFileData::values) &&
              file_parts::CarriedOnce(&TCharacterFileData::slotNames) &&
              file_parts::CarriedOnce(&TCharacterFileData::nie_wrodzona));
static_assert(file_parts::EachValueOnce());
static_assert(file_parts::FixedPartCount() > 0, "the fixed lines end inside a part");
static_assert(file_parts::LabelsAndVersionsInOrder());

namespace {

// The parts of the fixed lines, the first of kFileParts.
constexpr std::size_t kFixedPartCount = file_parts::FixedPartCount();

constexpr int kZimnaKrewPosition = TraitPosition("ZimnaKrew");

std::string TraitName(int position, TTraitName style) {
  if (style == TTraitName::ShortZimna && position == kZimnaKrewPosition) return "Zimna";
  std::string name(TraitKey(position));
  if (style == TTraitName::LowerCase) {
    for (char& c : name)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

// The text of the label of the line `index` (from 0) of a part.
std::string LabelText(const TFilePart& part, int index) {
  const TEditorLabel& label = part.label;
  if (label.traitName == TTraitName::None) return std::string(label.text);
  if (index == 0 && !label.first.empty()) return std::string(label.first);
  return TraitName(part.firstTrait + index, label.traitName) + std::string(label.text);
}

// The line's number right-aligned in three places.
std::string NumberPrefix(int line, bool withDot) {
  std::string number = std::to_string(line);
  return std::string(3 - number.size(), ' ') + number + (withDot ? ". " : " ");
}

std::vector<std::string> BuildLabels() {
  std::vector<std::string> labels;
  labels.reserve(kFixedLineCount);
  for (std::size_t i = 0; i < kFixedPartCount; ++i) {
    const TFilePart& part = kFileParts[i];
    for (int index = 0; index < part.lines; ++index) {
      const int line = static_cast<int>(labels.size()) + 1;
      labels.push_back(NumberPrefix(line, part.label.dotAfterNumber) + LabelText(part, index));
    }
  }
  return labels;
}

}  // namespace

const std::string& EditorLabel(int line) {
  static const std::vector<std::string> labels = BuildLabels();
  return labels.at(static_cast<std::size_t>(line - 1));
}

}  // namespace otv
