#pragma once

#include <QString>

// Message boxes over the active window, titled with the program's name.
namespace otv {

// An information box with OK; returns when the user has closed it.
void ShowInformation(const QString& title, const QString& text);

// A question with "Tak" and "Nie"; true unless the user answered No (the button or Escape).
bool AskYesNo(const QString& title, const QString& question);

enum class TSaveChoice { Save, Discard, Cancel };

// Asked before changes not yet saved would be lost: "Zapisz" (the default), "Nie zapisuj", and
// "Anuluj" (also Escape and the title bar's close button).
TSaveChoice AskSaveChanges(const QString& title, const QString& question);

}  // namespace otv
