#pragma once

#include <QString>

#include "common/answer.h"

// Message boxes centred over the program's window, titled with the program's name. Their buttons
// have access letters; Enter answers with the first button, Escape with the last.
namespace otv {

// An information box with OK; returns when the user has closed it.
void ShowInformation(const QString& title, const QString& text);
// The same with the warning icon, for what failed or was refused.
void ShowWarning(const QString& title, const QString& text);

// A warning about the file a save would go to: "Nadpisz" when `mayOverwrite`, "Zapisz jako…" and
// "Anuluj", which is the default and answers Escape: nothing is lost by a hasty Enter.
TFileAnswer AskAboutFile(const QString& title, const QString& warning, bool mayOverwrite);

// A question with "Tak" and "Nie"; true unless the user answered No (the button or Escape).
bool AskYesNo(const QString& title, const QString& question);

// A question with "Tak", "Nie" and "Anuluj".
TAnswer AskYesNoCancel(const QString& title, const QString& question);

// Whether to save a change first: "Zapisz" (Yes), "Nie zapisuj" (No) and "Anuluj".
TAnswer AskToSave(const QString& title, const QString& question);

}  // namespace otv
