#pragma once

#include <string>
#include <vector>

#include "common/answer.h"

namespace ostrogar {

// The answers to the question asked before unsaved changes would be lost.
enum class TSaveAnswer { Save, Discard, Cancel };

// The answers for one copy of a character left behind by a program that was killed.
enum class TCopyAnswer { Restore, Discard, Later };

class IMessages {
 public:
  virtual ~IMessages() = default;
  // An information box with an OK button; returns when the user has closed it.
  virtual void ShowInformation(const std::string& text) = 0;
  // The same with the warning icon: something failed or was refused.
  virtual void ShowWarning(const std::string& text) = 0;
  // A warning about the file a save would go to, with "Nadpisz" when `mayOverwrite`,
  // "Zapisz jako…" and "Anuluj" (the default, also Escape).
  virtual otv::TFileAnswer AskAboutFile(const std::string& warning, bool mayOverwrite) = 0;
  // A question with Yes and No; true unless the user answered No (the button or Escape).
  virtual bool AskYesNo(const std::string& question) = 0;
  // A question with "Zapisz" (the default), "Nie zapisuj" and "Anuluj" (also Escape).
  virtual TSaveAnswer AskSaveChanges(const std::string& question) = 0;
  // One question for all the copies left behind, each described on a line of its own and
  // answered on its own: "Przywróć", "Odrzuć" or "Później". One answer for each copy, in order;
  // closing the question keeps every copy for later.
  virtual std::vector<TCopyAnswer> AskAboutCopies(const std::string& heading,
                                                  const std::vector<std::string>& copies) = 0;
};

}  // namespace ostrogar
