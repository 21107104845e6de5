#include "generator/app/action_names.h"

#include "generator/model/trait_table.h"

namespace ostrogar {
namespace {

const char* CaptionOf(TTextField field) {
  switch (field) {
    case TTextField::Eimie:
      return "Imię";
    case TTextField::ERasa:
      return "Rasa";
    case TTextField::EProfesja:
      return "Profesja";
    case TTextField::EPrzeznaczenie:
      return "Przeznaczenie";
    case TTextField::EMan1:
      return "Manewry (wydane)";
    case TTextField::Eman2:
      return "Manewry (przeznaczone)";
    default:
      return "pole";
  }
}

const char* CaptionOf(TLinesField field) {
  switch (field) {
    case TLinesField::MinfoP:
      return "Info Początkowe";
    case TLinesField::MInfo:
      return "Info Końcowe";
    case TLinesField::MWypos:
      return "Wyposażenie";
    case TLinesField::MBron:
      return "Broń";
    case TLinesField::MZbroja:
      return "Zbroja";
    case TLinesField::Mczary:
      return "Czary";
    case TLinesField::Mznaki:
      return "Znaki";
    case TLinesField::MModlitwy:
      return "Modlitwy";
  }
  return "pole";
}

}  // namespace

std::string StepActionName(TTraitId trait) {
  return "Krok: " + std::string(TraitInfo(trait).label);
}

std::string SlotNameActionName(TTraitId slot) {
  return "Nazwa: " + std::string(TraitInfo(slot).label);
}

std::string TextActionName(TTextField field) {
  return std::string("Edycja: ") + CaptionOf(field);
}

std::string LinesActionName(TLinesField field) {
  return std::string("Edycja: ") + CaptionOf(field);
}

std::string CheckActionName(TCheckField field) {
  switch (field) {
    case TCheckField::CProfesja:
      return "Profesja";
    case TCheckField::CDolacz:
      return "Dołącz do pliku/wydruku";
    case TCheckField::ZC:
      return "Zliczaj czary";
    case TCheckField::RBKar:
    case TCheckField::RBGraf:
      return "Układ wydruku";
  }
  return "Pole wyboru";
}

std::string SliderActionName(TSliderField slider) {
  return slider == TSliderField::SOS1 ? "Osobowość: 4 punkty" : "Osobowość: 3 punkty";
}

std::string ManeuverActionName(const std::string& maneuver) {
  return "Manewr: " + maneuver;
}

std::string PowerActionName(TPowerKind kind, bool added) {
  const char* verb = added ? "Dodaj " : "Usuń ";
  switch (kind) {
    case TPowerKind::Spells:
      return verb + std::string("czar");
    case TPowerKind::Prayers:
      return verb + std::string("modlitwę");
    case TPowerKind::Signs:
      return verb + std::string("znak");
  }
  return verb;
}

}  // namespace ostrogar
