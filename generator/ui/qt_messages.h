#pragma once

#include "generator/platform/messages.h"

namespace ostrogar {

// Message boxes over the active window, titled with the application's name.
class TQtMessages final : public IMessages {
 public:
  void ShowInformation(const std::string& text) override;
  void ShowWarning(const std::string& text) override;
  otv::TFileAnswer AskAboutFile(const std::string& warning, bool mayOverwrite) override;
  bool AskYesNo(const std::string& question) override;
  TSaveAnswer AskSaveChanges(const std::string& question) override;
  std::vector<TCopyAnswer> AskAboutCopies(const std::string& heading,
                                          const std::vector<std::string>& copies) override;
};

}  // namespace ostrogar
