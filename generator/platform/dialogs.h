#pragma once

#include <string>

namespace ostrogar {

enum class TModalResult { Ok, Cancel };

// What the race dialog keeps between showings: the chosen entry (-1 when a text of one's own was
// typed), the text of the box and whether maxima above 4 are allowed.
struct TRaceDialogState {
  int itemIndex = 0;
  std::string text = "Człowiek";
  bool CZezwalaj = true;
};

// The three options of the settings dialog as its check boxes hold them. Without an updater
// the automatic update is off and its box cannot be ticked.
struct TSettingsDialogState {
  bool zap = true;
  bool pok = true;
  bool akt = true;
  bool aktAvailable = true;
};

// The three small modal dialogs. Each shows the state it is given and writes back what the user
// left in its controls, whatever the result.
class IDialogs {
 public:
  virtual ~IDialogs() = default;
  virtual TModalResult ShowRaceDialog(TRaceDialogState& state) = 0;
  virtual TModalResult ShowSettingsDialog(TSettingsDialogState& state) = 0;
  virtual void ShowAboutDialog() = 0;
};

}  // namespace ostrogar
