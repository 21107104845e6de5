#include "common/otv_lines.h"

#include <stdexcept>
#include <vector>

namespace otv {
namespace {

constexpr int kZimnaKrewPosition = 65;

// The labels of the trait blocks call ZimnaKrew just "Zimna", except its minimum.
std::string TraitLabelName(int position, bool shortZimna) {
  if (shortZimna && position == kZimnaKrewPosition) return "Zimna";
  return std::string(TraitKey(position));
}

std::string NumberPrefix(int line, bool withDot) {
  std::string number = std::to_string(line);
  return std::string(3 - number.size(), ' ') + number + (withDot ? ". " : " ");
}

void AddSlotNames(std::vector<std::string>& texts, std::string_view group) {
  for (int i = 1; i <= 4; ++i)
    texts.push_back(std::string(group) + std::to_string(i) + ".Text");
}

std::vector<std::string> LabelTexts() {
  std::vector<std::string> texts;
  texts.reserve(kFixedLineCount);
  for (int p = 1; p <= kTraitCount; ++p)
    texts.push_back(TraitLabelName(p, false) + ".Min");
  for (int p = 1; p <= kTraitCount; ++p)
    texts.push_back(TraitLabelName(p, true) + ".Max");
  texts.push_back("kondycja.Wartość");
  for (int p = 2; p <= kTraitCount; ++p)
    texts.push_back(TraitLabelName(p, true) + ".Wartość");
  for (std::string_view group : {"wystepy", "wiedza", "wlasna", "sztuka", "rzemioslo"}) {
    AddSlotNames(texts, group);
  }
  for (const char* single :
       {"driada_dod_punkty", "Punkty.Wartość", "Punkty.Watrość2", "PozostalePunkty",
        "czlowiek (-1t/0n)", "punc_poz(0-5)", "Zmienna programu <czlowiek>",
        "Zmienna programu <czlowiek>", "Rasa.Text", "ilosc_umiejetnossci", "profesja.Text",
        "imie.text", "umiejetnosci_punkty.text", "Zmienna programu (wartość 0)", "Opis", "Opis"}) {
    texts.push_back(single);
  }
  texts.push_back("Plywanie.nie_wrodzona (0 może/1 nie może)");
  for (int p = kFirstSkillPosition + 1; p <= kTraitCount; ++p) {
    texts.push_back(TraitLabelName(p, true) + ".nie_wrodzona");
  }
  texts.push_back("Tekst_informacjny_o_wersji");
  texts.push_back("Punkty_na_manewry_wartosc");
  return texts;
}

std::vector<std::string> BuildLabels() {
  std::vector<std::string> texts = LabelTexts();
  if (texts.size() != kFixedLineCount) throw std::logic_error("the line table is incomplete");
  for (int line = 1; line <= kFixedLineCount; ++line) {
    const bool withDot = line != kVersion14FirstLine && line != kVersion14SecondLine;
    auto& text = texts[static_cast<std::size_t>(line - 1)];
    text = NumberPrefix(line, withDot) + text;
  }
  return texts;
}

}  // namespace

const std::string& EditorLabel(int line) {
  static const std::vector<std::string> labels = BuildLabels();
  return labels.at(static_cast<std::size_t>(line - 1));
}

}  // namespace otv
