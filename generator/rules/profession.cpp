/*
 * Keeps the profession check box and its field in step: ticking enables the field with its plain
 * face, while unticking or clearing goes through DisableProfession.
 */
#include "generator/rules/profession.h"

namespace ostrogar {

void CProfesjaClick(TCharacterSheet& sheet) {
  if (!sheet.IsChecked(TCheckField::CProfesja)) {
    DisableProfession(sheet);
    return;
  }
  sheet.SetButtonFace(TTextField::EProfesja, false);
  sheet.SetEnabled(TTextField::EProfesja, true);
}

// Unticks the box as well, so callers other than the click still leave box and field agreeing.
void DisableProfession(TCharacterSheet& sheet) {
  sheet.SetChecked(TCheckField::CProfesja, false);
  sheet.SetEnabled(TTextField::EProfesja, false);
  sheet.SetButtonFace(TTextField::EProfesja, true);
}

void ClearProfession(TCharacterSheet& sheet) {
  sheet.SetText(TTextField::EProfesja, "");
  DisableProfession(sheet);
}

}  // namespace ostrogar
